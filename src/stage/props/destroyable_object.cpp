/*
 * Gives a prop its reactions by listening to its unit while enabled. A hit shakes the visual by an
 * amount that follows the damage and plays a pooled effect; death triggers the destruction of the
 * visual. Both handlers are virtual and are called through the subscriptions made here, so a
 * derived prop extends or replaces them without subscribing again.
 */
#include "stage/props/destroyable_object.h"

#include "characters/units/unit_base.h"
#include "core/effect_pooler.h"
#include "engine/physics/collider.h"
#include "skills/projectiles/visuals/object_visual.h"

namespace tt {

TT_REGISTER(DestroyableObject)

void DestroyableObject::OnEnable() {
    if (!_unitBase) return;
    _unitBase->OnTakeHit.Add(this, [this](Hit& hit, Ref<Object> /*unit*/) { UnitBaseOnTakeHitHandler(hit); });
    _unitBase->OnDie.Add(this, &DestroyableObject::UnitBaseOnDieHandler);
}

void DestroyableObject::OnDisable() {
    if (!_unitBase) return;
    _unitBase->OnTakeHit.RemoveAllOf(this);
    _unitBase->OnDie.RemoveAllOf(this);
}

void DestroyableObject::UnitBaseOnTakeHitHandler(const Hit& hitValue) {
    ShakeVisual(hitValue.amount);
    const Vec2 here = Position();
    // The effect goes to the point of the struck collider nearest to the prop's origin, or to the
    // origin itself when the hit names no collider.
    CallFx(_hittedVfx, hitValue.Hitting ? hitValue.Hitting->ClosestPoint(here) : here);
}

void DestroyableObject::UnitBaseOnDieHandler() {
    if (_objectVisual) _objectVisual->TriggerDestroy();
}

void DestroyableObject::ShakeVisual(float shakeValue) {
    // With the defaults, 250 damage gives a radius of 0.5 for about 0.83 seconds. 100 damage would
    // give 0.2 and is raised to 0.25, while 600 is cut to 0.75 and 1 second.
    _shake.Begin(Clamp(shakeValue / _shakeAmountDivider, _minShakeAmount, _maxShakeAmount),
                 Clamp(shakeValue / _shakeDurationDivider, 0, _maxShakeDuration));
}

void DestroyableObject::CallFx(Ref<Object> fxHitObject, Vec2 pos) {
    const Ref<EffectPooler> pool = EffectPooler::Instance();
    if (!pool || !fxHitObject) return;
    if (const Ref<Object> effect = pool->Generate(fxHitObject->Name(), Vec3(pos, 0))) {
        effect->SetAngles({0, 0, Random::Range(0.0f, 359.0f)});
    }
}

void DestroyableObject::Check(Problems& problems) const { problems.Require(_unitBase.WasSet(), "needs a unitBase"); }

}  // namespace tt
