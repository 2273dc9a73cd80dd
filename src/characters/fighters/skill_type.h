#pragma once

#include "engine/core.h"

namespace tt {

/// A question for the permission gate, CharacterMainController::CekStatusCanUse.
BOOST_DEFINE_ENUM_CLASS(SkillType, NormalAttack, StartAttack, ComboAttack, Skill, SkillA, SkillD, SkillU, OnGround,
                        Move, Blocking, TakeNormalDamage, TakeSkillDamage, HoldBlock, Jump, FlyRobot,
                        FallThroughPlatform, StateCombat, Targetable, CanLerp, JumpCharge, Slam, CanOnWall)

BOOST_DEFINE_ENUM_CLASS(WhichSkill, SkillA, SkillD, SkillU)

/// What may be written into a fighter's action queue.
namespace QueuedAction {
inline constexpr std::string_view kNormalAttack = "Normal Attack";
inline constexpr std::string_view kSkillA = "Skill A";
inline constexpr std::string_view kSkillD = "Skill D";
inline constexpr std::string_view kSkillU = "Skill U";
}  // namespace QueuedAction

}  // namespace tt
