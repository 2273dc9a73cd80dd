/*
 * Builds a status effect from a passive's fields and hands it to a host, or uses it to tell the
 * host which effects to stop.
 */
#include "skills/passives/passive.h"

#include "characters/units/status/character_status_effect.h"
#include "skills/defaults.h"

namespace tt {

TT_REGISTER(Passive)
TT_REGISTER(Passive_OnSelf)
TT_REGISTER(Passive_HitTakenAlter)
TT_REGISTER(Passive_HitTakenAlter_Stun)
TT_REGISTER(Passive_UltEnergyRegen)
TT_REGISTER(PassiveVisualizer)

void Passive::ApplyStatusEffect(Ref<CharacterStatusEffect> characterStatusEffect) {
    // Builds a new effect for each call instead of reusing the last one. SetStatusData writes into
    // it and has to follow.
    InitiateStatusEffect();
    SetStatusData();
    characterStatusEffect->AddStatusEffect(_statusEffect);
}

void Passive::RemoveStausEffect(Ref<CharacterStatusEffect> characterStatusEffect) {
    // Only a pattern to compare with is needed here, so the last effect built will do.
    if (!_statusEffect) {
        InitiateStatusEffect();
        SetStatusData();
    }
    characterStatusEffect->StopSimilarStatusEffect(*_statusEffect);
}

void Passive::OnCreate() {
    Defaults::Near(*this, _selfCharacterStatusEffect);
    if (_statusEffectCode.empty()) _statusEffectCode = Owner()->Name();
}

void Passive::SetStatusData() {
    _statusEffect->SetStatusEffect(_statusEffectCode, _statusEffectDuration, _statusEffectValue,
                                   _statusEffectValueType);
}

void Passive_OnSelf::OnStart() {
    const auto apply = [this] { ApplyStatusEffect(_selfCharacterStatusEffect); };
    apply();
    _selfCharacterStatusEffect->Get<UnitBase>()->OnRevive.Add(this, apply);
}

}  // namespace tt
