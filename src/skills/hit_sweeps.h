#pragma once

#include "characters/units/hit.h"
#include "engine/core.h"

#include <vector>

namespace tt {

class HitBox;
class Tag;
enum class TargetFactionOption;

/// How a sweep turns a hit's push: along the attacker's scale, away from the hit box, or not at all.
BOOST_DEFINE_ENUM_CLASS(SkillDirection, forward, blastHorinzontal, blastHorizontalUp, blastAllAxis, origin, pull)

namespace SkillBlast {

/// Strikes the first unit in the box that is not listed, friend or foe, and returns it for the caller to list.
/// A fighter is pushed by its own facing; `pushDirection` only decides for other units.
Ref<Object> Skill(const std::vector<Ref<Object>>& hittedTargets, SkillDirection pushDirection, Ref<Object> source,
                  Ref<HitBox> hitBox, const Hit& hit, LayerMask layerMask);

/// Strikes every unit in the box that the attacker may hurt and that is not listed, and adds them to `struck`.
/// The push follows the attacker's facing. A source that is no unit spares nobody.
void Skill(std::vector<Ref<Object>>& struck, Ref<HitBox> hitBox, const Hit& hit, LayerMask layerMask,
           TargetFactionOption targetFactionOption);

}  // namespace SkillBlast

namespace CombatAttack {

/// Strikes the first foe in the box that is not listed with `hit` itself, and returns it for the caller to list.
/// `targetTags` only counts when the source is no unit.
Ref<Object> HitXForce(const std::vector<Ref<Object>>& hittedTargets, SkillDirection pushDirection, Ref<Object> source,
                      Ref<HitBox> hitBox, Hit& hit, LayerMask layerMask, const std::vector<Ref<Tag>>& targetTags = {});

}  // namespace CombatAttack
}  // namespace tt
