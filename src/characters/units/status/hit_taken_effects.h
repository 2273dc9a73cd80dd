#pragma once

#include "characters/units/hit.h"
#include "characters/units/status/status_effect.h"

// Effects that change every incoming hit, before it can be refused or blocked, in the order that they were applied.

namespace tt {

class CharacterFxSelf;

/// It is an Entity so that it can listen to the unit, and stops listening by itself should it go first.
class StatusEffect_HitTaken : public StatusEffect, public Entity {
public:
    void Apply(CharacterComponent& fighter) override;
    void Remove(CharacterComponent& fighter) override;
    const TypeInfo& Reflect() const override;
    std::string DebugPath() const override { return "status effect " + StatusCode(); }

protected:
    virtual void AnyHitTakenHandler(Hit& /*hit*/, Ref<Object> /*hittedUnit*/) {}
};

class StatusEffect_HitTaken_Damage : public StatusEffect_HitTaken {
public:
    void Apply(CharacterComponent& fighter) override;
    void Tick(float deltaTime) override;
    void Remove(CharacterComponent& fighter) override;

private:
    void AnyHitTakenHandler(Hit& hit, Ref<Object>) override { hit.amount += AmountOf(hit.amount); }

    Ref<CharacterFxSelf> _characterFx;
};

class StatusEffect_HitTaken_Stun : public StatusEffect_HitTaken {
    void AnyHitTakenHandler(Hit& hit, Ref<Object>) override { hit.stunDuration += AmountOf(hit.stunDuration); }
};

class StatusEffect_HitTaken_Stagger : public StatusEffect_HitTaken {
    void AnyHitTakenHandler(Hit& hit, Ref<Object>) override { hit.staggerGive += AmountOf(hit.staggerGive); }
};

/// These two listen and leave the hit as it is: a counter-attack is an action, not a status.
class StatusEffect_AttackWhen : public StatusEffect_HitTaken {};
class StatusEffect_AttackWhen_Attacked : public StatusEffect_AttackWhen {};

}  // namespace tt
