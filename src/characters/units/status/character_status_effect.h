#pragma once

#include "characters/units/status/status_effect.h"
#include "engine/core.h"

#include <string>
#include <vector>

namespace tt {

class UnitBase;

/// Hosts a fighter's timed effects. Requests wait for its own frame step, so they are safe at any moment.
class CharacterStatusEffect : public Component {
public:
    using Effects = std::vector<Shared<StatusEffect>>;

    void AddStatusEffect(StatusEffectType type, std::string code, float duration, float value,
                         StatusEffectValueType valueType);
    void AddStatusEffect(Shared<StatusEffect> statusEffect);
    /// The given effect need not be hosted itself. Effects that still wait to be added are not stopped.
    void StopSimilarStatusEffect(const StatusEffect& stoppedStatusEffect);
    void StopAllStatusEffects();
    /// A code alone names no effect: see StopSimilarStatusEffect.
    void StopStatusEffectByCode(const std::string& /*statusCode*/) {}

    const Effects& StatusEffects() const { return _statusEffects; }
    bool CanPickUpItem() const { return _canPickUpItem; }
    void SetCanPickUpItem(bool can) { _canPickUpItem = can; }

    /// Strongest first, whatever the sign.
    static Effects FindSimilarStatusEffectsOrderedAbs(const Effects& list, const StatusEffect& effect);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void UnitBaseDieHandler() { StopAllStatusEffects(); }
    void AddFromQueueHandler();
    void Host(const Shared<StatusEffect>& newcomer);
    void StopFromQueueHandler();
    void TickStatusEffectHandler();
    void UpdateAppliedBuff();

    Ref<UnitBase> _unitBase;                      ///< Default: the one beside this component.
    Ref<CharacterComponent> _characterComponent;  ///< Likewise.
    Effects _statusEffects;
    Effects _statusEffectAddQueue;
    Effects _statusEffectStopQueue;
    bool _canPickUpItem = true;

    TT_DESCRIBE(CharacterStatusEffect, Component, _unitBase, _characterComponent, _canPickUpItem)
};

}  // namespace tt
