#pragma once

#include "characters/units/hit.h"
#include "stage/props/destroyable_object.h"

#include <string_view>

namespace tt {

class HitBox;

/// A prop that blows up when it dies, and mends itself when left alone. Its "Action" clip raises "ExplosionHit" and
/// ends the object.
class ExplosiveItem : public DestroyableObject {
public:
    static bool IsTriggered(const Hit& hitValue) { return hitValue.isKnockdownHit; }

    void Check(Problems& problems) const override;

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void UnitBaseOnTakeHitHandler(const Hit& hitValue) override;
    void UnitBaseOnDieHandler() override;

private:
    void Visual_EventTriggered(std::string_view eventName);
    void Blast();

    Hit _explosiveHit;
    LayerMask _explosionTargetLayer;
    Ref<HitBox> _explosionHitBox;
    float _explosiveHpRegenPercentage = 0;  ///< The share of its health that returns each second.
    float _explosiveHpRegenDelay = 3;

    float _explosiveHpRegenTimer = 0;
    bool _isTriggered = false;

    TT_DESCRIBE(ExplosiveItem, DestroyableObject, _explosiveHit, _explosionTargetLayer, _explosionHitBox,
                _explosiveHpRegenPercentage, _explosiveHpRegenDelay)
};

}  // namespace tt
