/*
 * Ties status effects to the unit's OnTakeAnyHit event for as long as they are applied. Apply
 * subscribes and Remove unsubscribes; in between, the handler of each subclass may alter the hit
 * in place. The damage effect also drives an icon on the fighter.
 */
#include "characters/units/status/hit_taken_effects.h"

#include "characters/fighters/character_component.h"
#include "characters/fighters/presentation/character_fx_self.h"
#include "characters/units/unit_base.h"

namespace tt {

// Built once, on the first call. The subclasses inherit it, so they report this same name.
const TypeInfo& StatusEffect_HitTaken::Reflect() const {
    static const TypeInfo type = [] {
        TypeInfo named;
        named.name = "StatusEffect_HitTaken";
        return named;
    }();
    return type;
}

void StatusEffect_HitTaken::Apply(CharacterComponent& fighter) {
    StatusEffect::Apply(fighter);
    if (const Ref<UnitBase> unit = fighter.GetUnitBase()) {
        unit->OnTakeAnyHit.Add(this, &StatusEffect_HitTaken::AnyHitTakenHandler);
    }
}

void StatusEffect_HitTaken::Remove(CharacterComponent& fighter) {
    StatusEffect::Remove(fighter);
    if (const Ref<UnitBase> unit = fighter.GetUnitBase()) unit->OnTakeAnyHit.RemoveAllOf(this);
}

void StatusEffect_HitTaken_Damage::Apply(CharacterComponent& fighter) {
    StatusEffect_HitTaken::Apply(fighter);
    // Kept because Tick is given no fighter to ask for it.
    _characterFx = fighter.GetCharacterFxSelf();
}

// Every frame, because the end of another such effect turns the shared icon off.
void StatusEffect_HitTaken_Damage::Tick(float deltaTime) {
    // Waiting effects and those that raise damage must not light the icon, hence both conditions.
    if (_characterFx && IsApplied() && StatusValue() < 0) _characterFx->BuffReduceDamageActive(true);
    StatusEffect::Tick(deltaTime);
}

void StatusEffect_HitTaken_Damage::Remove(CharacterComponent& fighter) {
    StatusEffect_HitTaken::Remove(fighter);
    if (_characterFx) _characterFx->BuffReduceDamageActive(false);
}

}  // namespace tt
