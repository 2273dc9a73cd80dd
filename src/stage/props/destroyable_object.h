#pragma once

#include "core/brings_on.h"
#include "engine/core.h"
#include "stage/props/prop_shake.h"

namespace tt {

class ObjectVisual;
class UnitBase;
struct Hit;

/// A prop that shudders and throws a spark when it is hit, and plays its visual's destruction when it dies.
class DestroyableObject : public Component, public BringsOn {
public:
    void AddBroughtOn(std::vector<Ref<Object>>& templates) const override { templates.push_back(_hittedVfx); }
    /// Shakes it as a hit of that amount would.
    void ShakeVisual(float shakeValue);
    /// Plays a pooled effect at a random angle.
    static void CallFx(Ref<Object> fxHitObject, Vec2 pos);

    void Check(Problems& problems) const override;

protected:
    void OnCreate() override { _shake.Attach(_visualTransform); }
    void OnEnable() override;
    void OnFrame() override { _shake.Advance(); }
    void OnDisable() override;

    virtual void UnitBaseOnTakeHitHandler(const Hit& hitValue);
    virtual void UnitBaseOnDieHandler();

    Ref<UnitBase> _unitBase;
    Ref<ObjectVisual> _objectVisual;

private:
    Ref<Object> _visualTransform;  ///< The part that shakes.
    float _minShakeAmount = 0.25f;
    float _maxShakeAmount = 0.75f;
    float _shakeAmountDivider = 500;  ///< Damage for each unit of radius.
    float _maxShakeDuration = 1;
    float _shakeDurationDivider = 300;  ///< Damage for each second.
    Ref<Object> _hittedVfx;

    PropShake _shake;

    TT_DESCRIBE(DestroyableObject, Component, _unitBase, _objectVisual, _visualTransform, _minShakeAmount,
                _maxShakeAmount, _shakeAmountDivider, _maxShakeDuration, _shakeDurationDivider, _hittedVfx, ShakeVisual)
};

}  // namespace tt
