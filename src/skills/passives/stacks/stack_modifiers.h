#pragma once

#include "engine/core.h"

namespace tt {

class CharacterCombat;
class CharacterMovement;
class Passive_Stack;
class UnitBase;

/// Feeds a stack passive, and lets it decay after a while without a gain.
class PassiveStackModifier : public Component {
protected:
    void OnCreate() override;
    void OnFrame() override { StartDecayingTimerHandler(); }

    virtual void AddStack(int addedStack);
    virtual void ResetStartDecaying();
    virtual void StartDecayingTimerHandler();
    void GainFromHit();

    Ref<Passive_Stack> _stackPassive;
    int _stackIncrease = 1;

private:
    float _stackStartDecayDelay = 3;  ///< Seconds.
    float _startDecayTimer = 0;
    bool _isDecaying = false;

    TT_DESCRIBE(PassiveStackModifier, Component, _stackPassive, _stackIncrease, _stackStartDecayDelay)
};

/// Gains with every hit that the fighter lands.
class PassiveStackModifier_OnHitSuccess : public PassiveStackModifier {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<UnitBase> _unitBase;

    TT_DESCRIBE(PassiveStackModifier_OnHitSuccess, PassiveStackModifier, _unitBase)
};

/// Gains with every hit that the fighter takes, blocked or not.
class PassiveStackModifier_OnTakeHit : public PassiveStackModifier {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<UnitBase> _unitBase;

    TT_DESCRIBE(PassiveStackModifier_OnTakeHit, PassiveStackModifier, _unitBase)
};

/// Gains steadily at a full sprint, and loses one gain at every stop. Its gains do not put off the decay.
class PassiveStackModifier_OnSprinting : public PassiveStackModifier {
protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    virtual void ChargeStackHandler();
    virtual void ResetChargeTimer() { _chargeForStackTimer = 0; }

private:
    void SetCharging(bool isCharging);
    void Stopped();

    Ref<CharacterMovement> _characterMovement;
    Ref<CharacterCombat> _characterCombat;
    float _chargeForStackDuration = 0.5f;  ///< Seconds for each gain.
    float _chargeForStackTimer = 0;
    bool _isCharging = false;

    TT_DESCRIBE(PassiveStackModifier_OnSprinting, PassiveStackModifier, _characterMovement, _characterCombat,
                _chargeForStackDuration)
};

}  // namespace tt
