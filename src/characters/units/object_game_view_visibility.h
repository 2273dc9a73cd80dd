#pragma once

#include "engine/core.h"

namespace tt {

/// Whether any camera sees the renderer on this object.
class ObjectGameViewVisibility : public Component {
public:
    bool isVisible = false;

protected:
    void OnBecameVisible() override { isVisible = true; }
    void OnBecameInvisible() override { isVisible = false; }

    TT_DESCRIBE(ObjectGameViewVisibility, Component)
};

}  // namespace tt
