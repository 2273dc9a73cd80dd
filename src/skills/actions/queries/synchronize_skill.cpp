/*
 * Passes a skill request from a leader to its followers: the hitbox action queries its area and
 * calls Execute on each SynchronizeSkill it finds, which compares codes and queues the skill on
 * its main controller.
 */
#include "skills/actions/queries/synchronize_skill.h"

#include "characters/fighters/character_main_controller.h"
#include "skills/defaults.h"

namespace tt {

TT_REGISTER(SynchronizeSkill)
TT_REGISTER(Action_Hitbox_SynchronizeSkill)

void SynchronizeSkill::Execute(SkillType type, std::string_view leaderCode) {
    if (leaderCode != code) return;
    currentSkillType = type;
    // Other skill types are recorded in currentSkillType but queue nothing.
    if (type == SkillType::SkillA) mainController->actionQueue = QueuedAction::kSkillA;
    if (type == SkillType::SkillD) mainController->actionQueue = QueuedAction::kSkillD;
}

void SynchronizeSkill::OnCreate() { Defaults::Near(*this, mainController); }

void Action_Hitbox_SynchronizeSkill::Execute() {
    GetOverlapsCollider();
    ExecuteSkill();
}

void Action_Hitbox_SynchronizeSkill::ExecuteSkill() {
    for (const Ref<Collider>& collider : overlappedColliders) {
        if (const Ref<SynchronizeSkill> follower = collider->AttachedObject()->Get<SynchronizeSkill>()) {
            follower->Execute(skillType, code);
        }
    }
}

}  // namespace tt
