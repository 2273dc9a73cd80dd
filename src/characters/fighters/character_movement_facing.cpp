/*
 * Turns the fighter by two steps that SpawnFaceDirection runs in order: the stats first record
 * which side is faced, then the object's x scale is made to match. Input and lock-on reach that
 * pair through separate guards, split by isFaceDirectionHandled, so only one of them steers at a
 * time. A quick snap runs as a routine across frames and holds lock-on off meanwhile.
 */
#include "characters/fighters/character_main_controller.h"
#include "characters/fighters/character_movement.h"
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"

#include <utility>

namespace tt {

void CharacterMovement::SetFaceDirection(float towards) {
    Stats& stats = *mainControl->stats;
    // A fighter turned by its animation accepts a new side only between turns and while canTurn is
    // set.
    const bool mayTurn = !stats.isTurnedByAnimation || (!stats.isTurning && stats.canTurn);
    // With the threshold at 0.8, an input of 0.5 keeps the old side and -0.9 faces left.
    if (towards != 0 && mayTurn && std::abs(towards) >= moveBackwardDirectionValue) {
        stats.SetIsFacingRight(towards > 0);
    }
}

void CharacterMovement::SetScaleXDirection(float towards) {
    const Stats& stats = *mainControl->stats;
    if (towards == 0 || stats.isTurnedByAnimation) return;
    // Every write reshapes all of the fighter's colliders, and this runs in each step.
    const Vec2 scale{stats.PlayerFacingToFloat(), 1};
    if (Vec2(Owner()->LocalScale()) != scale) Owner()->SetLocalScale(scale);
}

void CharacterMovement::SpawnFaceDirection(float towards) {
    SetFaceDirection(towards);
    SetScaleXDirection(towards);
}

void CharacterMovement::MovementFaceDirectionHandler(float towards) {
    if (!mainControl->unitBase->isBlocking && isMovingHorizontal && isFaceDirectionHandled) SpawnFaceDirection(towards);
}

void CharacterMovement::FacingDirection(float towards) {
    if (Can(SkillType::Move)) MovementFaceDirectionHandler(towards);
}

void CharacterMovement::ForceFaceDirection(float towards) {
    if (isFaceDirectionHandled || isQuickSnapDirection || mainControl->stats->isUsingSkill) return;
    SpawnFaceDirection(towards);
}

void CharacterMovement::QuickSnapFaceDirection(float towards) {
    if (isQuickSnapDirection) return;
    // A turn still marked as running would make SetFaceDirection refuse the snap.
    mainControl->stats->isTurning = false;
    Start(SnapTo(towards));
}

Routine CharacterMovement::SnapTo(float towards) {
    isQuickSnapDirection = true;
    // The earlier value is put back at the end, so a fast turn that was already on stays on.
    const bool wasFastTurning = std::exchange(mainControl->stats->isFastTurning, true);
    co_await EndOfFrame();
    SpawnFaceDirection(towards);
    co_await EndOfFrame();
    mainControl->stats->isFastTurning = wasFastTurning;
    isQuickSnapDirection = false;
}

}  // namespace tt
