/*
 * Passes each change of the armour on to the parts that draw it, and gains and breaks to the
 * fighter's effects as well; the two events tell listeners of highlighted breaks and of refilling.
 */
#include "characters/units/armour/stagger_shield_visual.h"

#include "characters/fighters/presentation/character_fx_self.h"
#include "characters/units/armour/shield_color.h"

namespace tt {

TT_REGISTER(StaggerShieldVisual)

void StaggerShieldVisual::SpawnVisual() {
    for (const Ref<ObjectVisual>& part : _shieldParts) part->TriggerSpawn();
    if (_visualFx) _visualFx->TriggerArmorGainVfx();
}

void StaggerShieldVisual::DestroyVisual(bool isHighlighted) {
    if (isHighlighted) OnVisualDestroyed.Raise();
    for (const Ref<ObjectVisual>& part : _shieldParts) part->TriggerDestroy();
    if (_visualFx) _visualFx->TriggerArmorBreakVfx();
}

void StaggerShieldVisual::HitVisual() {
    for (const Ref<ObjectVisual>& part : _shieldParts) part->TriggerHit();
}

void StaggerShieldVisual::RegenVisual() {
    for (const Ref<ObjectVisual>& part : _shieldParts) part->TriggerAction();
    OnVisualRegen.Raise();
}

void StaggerShieldVisual::ChangeArmorColor(Color color) {
    for (const Ref<ObjectVisual>& part : _shieldParts) PaintShield(*part, color);
}

void StaggerShieldVisual::ResetArmorColor() {
    for (const Ref<ObjectVisual>& part : _shieldParts) {
        // Ordinary hits on the armour come here too, so parts that still have their own colour are
        // left alone.
        if (!part->IsColorDefault()) part->ResetSpritesColor();
    }
}

}  // namespace tt
