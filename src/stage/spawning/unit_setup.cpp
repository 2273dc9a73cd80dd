/*
 * Small helpers that pass the match's settings to a unit's AI and drive its running animation.
 */
#include "stage/spawning/unit_setup.h"

#include "characters/ai/character_ai.h"
#include "characters/fighters/animation_take_event.h"
#include "characters/units/unit_base.h"
#include "data/definitions/character_data.h"
#include "data/state/runtime_data.h"
#include "engine/animation/animator.h"

namespace tt::UnitSetup {

void ApplyDifficulty(Ref<Object> unit) {
    // This is the match's difficulty, not the one a SpawnerController holds. With None the AI
    // keeps the settings it has.
    const Difficulty difficulty = RuntimeData::Instance()->CurrentDifficulty;
    const Ref<UnitBase> unitBase = unit->Get<UnitBase>();
    const Ref<CharacterAI> ai = unit->Get<CharacterAI>();
    if (difficulty != Difficulty::None && unitBase && ai) {
        ai->SetAIDifficulty(unitBase->unitData->GetAIDifficultyData(static_cast<int>(difficulty)));
    }
}

void SetSearching(Ref<Object> unit, bool isActivelySearching) {
    if (const Ref<CharacterAI> ai = unit->Get<CharacterAI>()) ai->UpdateTargetDetectionRange(isActivelySearching);
}

void ShowRunning(Ref<Object> unit) {
    // The unit needs an AnimationTakeEvent among its children, with anim already set, before this
    // is called.
    Animator& animator = *unit->GetInChildren<AnimationTakeEvent>()->anim;
    animator.SetBool("IsMove", true);
    animator.SetFloat("xSpeed", 1);
}

}  // namespace tt::UnitSetup
