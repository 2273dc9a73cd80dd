/*
 * Toggles a fighter between two forms and, in the timed version, brings it back when a countdown
 * ends. The action, the frame timer and the stack listener all end in the virtual
 * TransformCharacter, so the flag, the visual and the post-transform actions change together.
 */
#include "skills/passives/forms/character_transformer.h"

#include "characters/fighters/character_main_controller.h"
#include "characters/fighters/character_skill.h"
#include "skills/actions/action_series.h"
#include "skills/defaults.h"
#include "skills/passives/forms/character_transforming_visual.h"
#include "skills/passives/stacks/passive_stack.h"

namespace tt {

TT_REGISTER(CharacterTransformer)
TT_REGISTER(CharacterTransformer_DurationBased)
TT_REGISTER(CharacterTramsformer_DurationBased_Passive_StackListener)
TT_REGISTER(Action_TransformCharacter)

void CharacterTransformer::TransformCharacter() {
    // Flipped first, so the visual and any action that asks for the form get the new one.
    _isAlterFormNow = !_isAlterFormNow;
    if (_transformingVisual) _transformingVisual->TransformVisual(_isAlterFormNow);
    ExecuteAll(_isAlterFormNow ? _alterFormPostTransformActions : _baseFormPostTransformActions);
}

void CharacterTransformer::OnCreate() { Defaults::Near(*this, _transformingVisual); }

void CharacterTransformer_DurationBased::TransformCharacter() {
    // The base call flips the form, so the lines below read the new one and serve both directions.
    CharacterTransformer::TransformCharacter();
    CharacterSkill& skill = *_mainController->skill;
    skill.isUltimateUse = IsAlterFormNow();
    skill.energyChargeDisable = IsAlterFormNow();
    _isDelayingTransformRevert = IsAlterFormNow();
    _transformRevertTimer = _transoformRevertDelay;
}

void CharacterTransformer_DurationBased::ForceTransform() {
    TransformCharacter();
    // Has to come after the switch, which sets the timer to the full delay.
    _transformRevertTimer = 0;
}

void CharacterTransformer_DurationBased::OnCreate() {
    CharacterTransformer::OnCreate();
    Defaults::Near(*this, _mainController);
}

void CharacterTransformer_DurationBased::TransformRevertTimerHander() {
    if (!_isDelayingTransformRevert) return;
    // Tested before the division below, so a delay of 0 reverts here and is never a divisor. With
    // a delay of 10 and 4 seconds left, the share is 0.4.
    if (_transformRevertTimer <= 0) return TransformCharacter();

    _transformRevertTimer -= Time::Delta();
    _mainController->skill->percentUltiTimeLeft = _transformRevertTimer / _transoformRevertDelay;
}

void CharacterTramsformer_DurationBased_Passive_StackListener::OnEnable() {
    Defaults::Near(*this, _durationBasedTransformer);
    Defaults::Near(*this, _stackPassive);
    if (_stackPassive) _stackPassive->StackUpdated.Add(this, [this](int stacks) { StackUpdated(stacks); });
}

void CharacterTramsformer_DurationBased_Passive_StackListener::OnDisable() {
    if (_stackPassive) _stackPassive->StackUpdated.RemoveAllOf(this);
}

void CharacterTramsformer_DurationBased_Passive_StackListener::StackUpdated(int stackAmount) {
    // ForceTransform is a toggle, so without the form check an empty stack would switch a fighter
    // in its base form into the second one.
    if (stackAmount <= 0 && _durationBasedTransformer->IsAlterFormNow()) _durationBasedTransformer->ForceTransform();
}

void Action_TransformCharacter::OnCreate() { Defaults::Near(*this, _characterTransformer); }

}  // namespace tt
