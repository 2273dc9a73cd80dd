#pragma once

#include "engine/core.h"

namespace tt {

/// A layer that rides with a camera. The camera's rig scales it.
class BG_Still : public Component {
public:
    /// After the cameras have moved.
    static constexpr int kOrder = 500;

protected:
    void OnLateFrame() override;

private:
    Ref<Object> _cam;
    Vec2 _bgStillOffset;

    TT_DESCRIBE(BG_Still, Component, _cam, _bgStillOffset)
};

}  // namespace tt
