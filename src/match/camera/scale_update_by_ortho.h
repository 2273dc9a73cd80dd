#pragma once

#include "engine/core.h"

namespace tt {

class Camera;

/// Grows its object as the shared versus camera zooms out.
class ScaleUpdateByOrtho : public Component {
public:
    void Check(Problems& problems) const override;

protected:
    void OnStep() override;

private:
    Ref<Camera> cam;
    Vec2 scale{10, 10};  ///< y is the camera size at which the object has scale 1, before the offset.
    float offset = 0;

    TT_DESCRIBE(ScaleUpdateByOrtho, Component, cam, scale, offset)
};

}  // namespace tt
