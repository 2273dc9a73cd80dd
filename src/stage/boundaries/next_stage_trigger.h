#pragma once

#include "engine/core.h"

namespace tt {

/// Lies behind a section's exit, and starts the walk into the next section when the hero touches it.
class NextStageTrigger : public Component {
protected:
    void OnTriggerEnter(Ref<Collider> other) override;

private:
    Ref<Object> _doorFinalRobot;  ///< Hidden when the trigger fires.
    LayerMask _playerLayer;

    bool _isTriggered = false;

    TT_DESCRIBE(NextStageTrigger, Component, _doorFinalRobot, _playerLayer)
};

}  // namespace tt
