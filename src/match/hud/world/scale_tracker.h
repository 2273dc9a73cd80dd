#pragma once

#include "engine/core.h"

namespace tt {

/// Copies the local scale of another object while that is active.
class ScaleTracker : public Component {
protected:
    void OnFrame() override;

private:
    Ref<Object> _targetTransform;

    TT_DESCRIBE(ScaleTracker, Component, _targetTransform)
};

}  // namespace tt
