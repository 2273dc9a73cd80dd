#pragma once

#include "characters/units/hit.h"
#include "engine/core.h"

namespace tt {

class CharacterMainController;
class StaggerShieldAudio;
class StaggerShieldVisual;
class UnitFitness;

/// Armour: a pool that stagger drains. While it is up the fighter is hard to stagger and cannot be knocked down; once
/// broken it refills twice as fast, and comes back up when full.
class StaggerShield : public Component {
public:
    Event<bool> Toggled;
    Event<float> Updated;  ///< The share that is left. It overshoots 0..1 for the change that empties or fills it.
    Event<float> MaxUpdated;

    void IncreaseShieldValue(float value, bool isRecovery = false);
    /// Keeps the share that is left.
    void IncreaseMaxShieldValue(float addedMaxValue);
    void HitReduceShield(const Hit& hitValue, float additionalStaggerGive);
    void OnTakeHitHandler(Hit& hit, Ref<Object> /*hittedUnit*/) { HitReduceShield(hit, 0); }
    /// Raises or breaks the armour with its show and sound.
    void UpdateStaggerShieldActive(bool active);
    void SetIsShieldActive(bool active);
    void UpdateCurrentStaggerRes();

    bool IsShieldActive() const { return _isShieldActive; }
    float BaseMaxStaggerShield() const;
    float CurrentMaxStaggerShield() const { return _maxStaggerShield; }
    float CurrentStaggerShield() const { return _currentStaggerShield; }
    Ref<StaggerShieldVisual> ShieldVisual() const { return _staggerShieldVisual; }
    void SetShieldVisual(Ref<StaggerShieldVisual> visual) { _staggerShieldVisual = visual; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { InitializeStaggerShield(); }
    void OnFrame() override;
    void OnDisable() override;

private:
    void InitializeStaggerShield();
    void OnAttackBlockedHandler(Hit& hit, Ref<Object> hittedUnit);
    void OnAttackNotBlockedHandler(Hit& hit, Ref<Object> /*hittedUnit*/) { HitReduceShield(hit, 0); }
    void OnKnockdownHandler();
    void Recover();
    void ReadDevelopmentKeys();

    Ref<CharacterMainController> _mainController;  ///< Default: the one beside this component.
    Ref<StaggerShieldVisual> _staggerShieldVisual;
    Ref<StaggerShieldAudio> _staggerShieldAudio;
    Ref<UnitFitness> _unitFitness;
    Color _staggerShieldKnockdownHitColor{1, 0.45f, 0.3f, 1};

    bool _isShieldActive = false;
    float _maxStaggerShield = 0;
    float _currentStaggerShield = 0;
    float _shieldedStaggerRes = 0;
    float _grantedStaggerRes = 0;  ///< The armour's part of the fighter's additional resistance.
    bool _defaultIsStaggerKnockdownResist = false;
    float _staggerShieldRecoveryDelay = 0;
    float _staggerShieldRecovery = 0;  ///< Points a second.
    float _usedStaggerShieldRecoveryRate = 0;
    bool _canRecover = false;
    float _recoverDelayTimer = 0;

    TT_DESCRIBE(StaggerShield, Component, _mainController, _staggerShieldVisual, _staggerShieldAudio, _unitFitness,
                _staggerShieldKnockdownHitColor)
};

}  // namespace tt
