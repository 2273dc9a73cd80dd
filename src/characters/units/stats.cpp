/*
 * Copies a fighter's character data into its flags and combo lists, and keeps dependent flags and
 * listeners in step when skill state or facing changes.
 */
#include "characters/units/stats.h"

#include "characters/fighters/character_main_controller.h"
#include "characters/units/character_take_hit.h"
#include "data/definitions/character_data.h"

namespace tt {
namespace {

constexpr float kSkillFlagDuration = 0.3f;  ///< Seconds of real time, since an ultimate stops the game.

}  // namespace

TT_REGISTER(Stats)

void Stats::OnCreate() { mainControll = Get<CharacterMainController>(); }

void Stats::InitializeCharacterData() {
    // Without the main controller there is no data to copy, so every field keeps its present
    // value.
    if (!mainControll) return;
    const CharacterData& data = mainControll->Data();
    hasStaggerShield = data.hasStaggerShield;
    canFly = data.isFlying;
    atkDirection = data.atkDirection;
    painIntensity = data.painIntensity;
    animDashToHitDuration = data.dashDuration;
    forceAir = data.forceAir;
    forceGround = data.forceGround;
    // This overwrites the current value, so a repeated call also discards any change made to it
    // since.
    if (mainControll->takeHit) mainControll->takeHit->currentStaggerResistance = data.staggerResist;
}

void Stats::SetIsUsingSkill(bool usingSkill) {
    isUsingSkill = usingSkill;
    if (!usingSkill) isSkillAActive = isSkillDActive = false;
}

void Stats::SetIsFacingRight(bool facingRight) {
    isFacingRight = facingRight;
    OnCharacterFacingChanged.Raise(facingRight);
}

void Stats::SetFlagSkillActive(bool active) {
    flagSkill = active;
    // Only switching on starts the timer; switching off takes effect at once.
    if (active) Start(ClearSkillFlagSoon());
}

Routine Stats::ClearSkillFlagSoon() {
    co_await RealSeconds(kSkillFlagDuration);
    flagSkill = false;
}

}  // namespace tt
