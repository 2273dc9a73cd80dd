#pragma once

#include "engine/core.h"

namespace tt {

class ParticleSytemAnimationController;

/// The effects that belong to one fighter: stun stars, buff icons, dust and armour bursts. Each is optional.
class CharacterFxSelf : public Component {
public:
    void StunActivate();
    void StunDeActivate();
    void BuffReduceDamageActive(bool on);
    void BuffDamageIncrease(bool on);
    /// A boss never shows the marker.
    void TargetIndicator(bool on);
    void GenerateKnockedDownVfx(Vec3 position);
    void GenerateJumpLandVfx(Vec3 position);
    void TriggerArmorGainVfx();
    void TriggerArmorBreakVfx();

protected:
    void OnCreate() override;

private:
    void ShowBuffIcon();

    Ref<ParticleSytemAnimationController> stunned;
    Ref<ParticleSytemAnimationController> armorGain;
    Ref<ParticleSytemAnimationController> armorBreak;
    Ref<Object> buffDefense;
    Ref<Object> buffAttack;
    Ref<Object> buffDouble;
    Ref<Object> targetIndicator;
    Ref<Object> knockedDownVfx;
    Ref<Object> jumpLandVfx;
    float knockedDownVfxValue = 0;  ///< The effect's "Blend"; below 0 there is no effect.
    float jumpLandVfxValue = 0;     ///< Likewise.
    bool isAttackBuffOn = false;
    bool isDefenseBuffOn = false;

    TT_DESCRIBE(CharacterFxSelf, Component, stunned, armorGain, armorBreak, buffDefense, buffAttack, buffDouble,
                targetIndicator, knockedDownVfx, jumpLandVfx, knockedDownVfxValue, jumpLandVfxValue)
};

}  // namespace tt
