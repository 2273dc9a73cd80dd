#pragma once

#include "engine/core.h"

namespace tt {

/// Deactivates its object a while after it was enabled: how most effects return to their pool.
class SelfDisable : public Component {
public:
    float timeToDisable = 1;       ///< Seconds of game time.
    float currentTimeDisable = 0;  ///< What is left of them.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine CountDown();

    TT_DESCRIBE(SelfDisable, Component, timeToDisable)
};

class SelfDestroy : public Component {
public:
    float destroyTime = 1;  ///< Seconds of game time from its start.

protected:
    void OnStart() override { Destroy(Owner(), destroyTime); }

    TT_DESCRIBE(SelfDestroy, Component, destroyTime)
};

/// Like SelfDisable, but a clip may also end the effect.
class EffectDisable : public Component {
public:
    float disableTimer = 1;  ///< Seconds of game time.

    void DisableEffect() { Owner()->SetActive(false); }

protected:
    void OnEnable() override;

    TT_DESCRIBE(EffectDisable, Component, disableTimer, DisableEffect)
};

}  // namespace tt
