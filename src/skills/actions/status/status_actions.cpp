/*
 * Gives status effects to the action's own unit or to others in an area, and removes them. The
 * applying actions share ApplyTo, which adds the configured effect to a host; the subclasses
 * differ in how they find that host. Removal builds an effect of the given type and code in
 * OnCreate and later uses it as the pattern for what to stop.
 */
#include "skills/actions/status/status_actions.h"

#include "characters/units/status/character_status_effect.h"
#include "core/targeting/hit_box.h"
#include "skills/defaults.h"

namespace tt {

TT_REGISTER(Action_ApplyStatusEffect)
TT_REGISTER(Action_ApplyStatusEffect_ToSelf)
TT_REGISTER(Action_ApplyStatusEffect_ToOther)
TT_REGISTER(Action_GainStatusEffect)
TT_REGISTER(Action_RemoveStatusEffect)
TT_REGISTER(Action_RemoveStatusEffect_FromSelf)

void Action_ApplyStatusEffect::OnCreate() {
    // An unset code falls back to the object's name, so renaming the object changes the code.
    if (_statusCode.empty()) _statusCode = Owner()->Name();
}

void Action_ApplyStatusEffect::ApplyTo(CharacterStatusEffect& host) const {
    host.AddStatusEffect(_statusEffectType, _statusCode, _statusDuration, _statusValue, _valueType);
}

void Action_ApplyStatusEffect_ToSelf::OnCreate() {
    Action_ApplyStatusEffect::OnCreate();
    Defaults::Near(*this, _characterStatusEffect);
}

void Action_ApplyStatusEffect_ToOther::Execute() {
    for (const Ref<Object>& target :
         TargetsIn(*_applyArea, _isUsingAlterTargetLayer ? _alterTargetLayerMask : targetLayer)) {
        const Ref<CharacterStatusEffect> host = target->Get<CharacterStatusEffect>();
        // Targets without a status host are skipped, and so is the action's own host unless
        // _isApplyToSelf is set.
        if (host && (_isApplyToSelf || host != _selfCharacterStatusEffect)) ApplyTo(*host);
    }
}

// Updates both masks, since Execute reads one or the other depending on _isUsingAlterTargetLayer.
void Action_ApplyStatusEffect_ToOther::SetTargetLayer(LayerMask layers) {
    targetLayer = layers;
    UpdateAlterTargetLayerMask(layers);
}

// Player is tested first, so a mask with both sides yields DestroyableItem and Enemy. A mask with
// neither keeps the previous value.
void Action_ApplyStatusEffect_ToOther::UpdateAlterTargetLayerMask(LayerMask layerMask) {
    if (layerMask.Contains(Layer::Named("Player"))) {
        _alterTargetLayerMask = LayerMask::Of({"DestroyableItem", "Enemy"});
    } else if (layerMask.Contains(Layer::Named("Enemy"))) {
        _alterTargetLayerMask = LayerMask::Of({"DestroyableItem", "Player"});
    }
}

void Action_ApplyStatusEffect_ToOther::Check(Problems& problems) const {
    problems.Require(Defaults::IsHere(*this, _applyArea), "needs a HitBox or an applyArea");
}

void Action_ApplyStatusEffect_ToOther::OnCreate() {
    Action_ApplyStatusEffect::OnCreate();
    Defaults::Near(*this, _selfCharacterStatusEffect);
    Defaults::Here(*this, _applyArea);
}

void Action_GainStatusEffect::Execute() {
    _unitBase->TakeStatus(_giveStatus);
    Log::Debug("Apply {}", _giveStatus.statusName);
}

void Action_GainStatusEffect::OnCreate() { Defaults::Near(*this, _unitBase); }

void Action_RemoveStatusEffect::OnCreate() {
    _statusEffect = StatusEffectTypeToClass::Convert(_statusEffectType);
    // This effect only serves as an argument to StopSimilarStatusEffect and is not added to a
    // host, so its duration and value are zero.
    _statusEffect->SetStatusEffect(_statusCode, 0, 0, StatusEffectValueType::Percentage);
}

void Action_RemoveStatusEffect_FromSelf::Execute() { _characterStatusEffect->StopSimilarStatusEffect(*_statusEffect); }

void Action_RemoveStatusEffect_FromSelf::OnCreate() {
    Action_RemoveStatusEffect::OnCreate();
    Defaults::Near(*this, _characterStatusEffect);
}

}  // namespace tt
