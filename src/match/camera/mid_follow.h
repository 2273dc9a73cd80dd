#pragma once

#include "engine/core.h"

namespace tt {

class CameraBehavior;

/// Stays above the point halfway between two duellists, for a shared camera to follow.
class MidFollow : public Component {
protected:
    void OnStep() override;

private:
    bool IsHaveObjectToFollow() const { return firstFollowObject && secondFollowObject; }
    void FindFighters();

    Ref<Object> firstFollowObject;
    Ref<Object> secondFollowObject;
    Ref<CameraBehavior> cameraBehaviour;
    bool canStart = false;

    TT_DESCRIBE(MidFollow, Component)
};

}  // namespace tt
