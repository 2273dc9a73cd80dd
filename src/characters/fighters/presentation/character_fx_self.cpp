/*
 * Switches one fighter's own effects on and off. The two buff flags are stored and the icons are
 * worked out from them in one place, stun and armour bursts are driven through the isActive flag
 * of their particle controllers, and dust comes from the pool through SpawnBlendedEffect.
 */
#include "characters/fighters/presentation/character_fx_self.h"

#include "characters/fighters/character_main_controller.h"
#include "characters/fighters/presentation/blended_effect.h"
#include "characters/units/unit_base.h"
#include "core/behaviours/presentation.h"
#include "engine/render/particle_emitter.h"

namespace tt {
namespace {

void Show(Ref<Object> object, bool on) {
    if (object) object->SetActive(on);
}

Routine PlayOnce(Ref<ParticleSytemAnimationController> burst) {
    // The flag is also the guard: a trigger that comes while the burst is playing is ignored and
    // does not prolong it.
    if (!burst || burst->isActive) co_return;
    burst->isActive = true;
    co_await Seconds(burst->Get<ParticleEmitter>()->duration);
    burst->isActive = false;
}

}  // namespace

TT_REGISTER(CharacterFxSelf)

void CharacterFxSelf::OnCreate() {
    // Both flags start off, so this hides the icons however content left them.
    ShowBuffIcon();
    StunDeActivate();
}

void CharacterFxSelf::StunActivate() {
    if (!stunned) return;
    // The object goes on before the flag and off after it, so the flag changes while the object is
    // active.
    stunned->Owner()->SetActive(true);
    stunned->isActive = true;
}

void CharacterFxSelf::StunDeActivate() {
    if (!stunned) return;
    stunned->isActive = false;
    stunned->Owner()->SetActive(false);
}

void CharacterFxSelf::BuffReduceDamageActive(bool on) {
    isDefenseBuffOn = on;
    ShowBuffIcon();
}

void CharacterFxSelf::BuffDamageIncrease(bool on) {
    isAttackBuffOn = on;
    ShowBuffIcon();
}

// At most one icon is on: with both buffs the double icon replaces the two single ones.
void CharacterFxSelf::ShowBuffIcon() {
    Show(buffDouble, isAttackBuffOn && isDefenseBuffOn);
    Show(buffAttack, isAttackBuffOn && !isDefenseBuffOn);
    Show(buffDefense, !isAttackBuffOn && isDefenseBuffOn);
}

void CharacterFxSelf::TargetIndicator(bool on) {
    if (const Ref<CharacterMainController> fighter = GetInParent<CharacterMainController>()) {
        Show(targetIndicator, on && fighter->unitBase->type != UnitType::Boss);
    }
}

void CharacterFxSelf::GenerateKnockedDownVfx(Vec3 position) {
    SpawnBlendedEffect(knockedDownVfx, knockedDownVfxValue, position);
}

void CharacterFxSelf::GenerateJumpLandVfx(Vec3 position) {
    SpawnBlendedEffect(jumpLandVfx, jumpLandVfxValue, position);
}

void CharacterFxSelf::TriggerArmorGainVfx() { Start(PlayOnce(armorGain)); }

void CharacterFxSelf::TriggerArmorBreakVfx() { Start(PlayOnce(armorBreak)); }

}  // namespace tt
