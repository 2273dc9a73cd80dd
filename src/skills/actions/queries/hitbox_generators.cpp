/*
 * Turns the colliders found in a hitbox area into pooled effects, either one on every collider
 * with a listed tag or a single one on a chosen target. Execute queries the overlaps afresh, picks
 * where to spawn, draws from the pool, sets the parent and last calls Configure, through which the
 * WithHit variants arm the effect. Their OnCreate looks up the wielder after the base class has
 * set its own defaults.
 */
#include "skills/actions/queries/hitbox_generators.h"

#include "characters/fighters/character_base.h"
#include "characters/fighters/character_main_controller.h"
#include "skills/defaults.h"

namespace tt {

TT_REGISTER(Action_Hitbox_GenerateEffect)
TT_REGISTER(Action_Hitbox_GenerateEffect_WithHit)
TT_REGISTER(Action_Hitbox_GenerateEffectPos)
TT_REGISTER(Action_Hitbox_GenerateEffectPos_WithHit)

void Action_Hitbox_GenerateEffect::Execute() {
    GetOverlapsCollider();
    SortSpawnPosition();
    if (spawnPositions.empty()) Log::Debug("Position not found");

    const EffectParentType parent = parentType == EffectParentType::FxPooler ? EffectParentType::Default : parentType;
    for (const Vec3& position : spawnPositions) {
        const Ref<Object> effect = PooledEffects::Generate(*this, spawnEffect, position + offset);
        if (!effect) {
            Missed();
            continue;
        }
        PooledEffects::SetParent(effect, parent, *this, characterMainController);
        Configure(effect);
    }
}

void Action_Hitbox_GenerateEffect::Check(Problems& problems) const {
    Action_Hitbox::Check(problems);
    // An empty tag list would match no collider, so Execute could not spawn anything.
    problems.Require(spawnEffect && !useTags.empty(), "needs a spawnEffect and useTags");
    for (const std::string& tag : useTags) {
        problems.Require(Tags::IsKnown(tag), "settings/tags.yaml has no tag '{}'", tag);
    }
}

void Action_Hitbox_GenerateEffect::OnCreate() {
    Action_Hitbox::OnCreate();
    Defaults::Near(*this, characterMainController);
}

// Filters rather than sorts: positions keep the order of overlappedColliders. An object with two
// colliders in that list adds two positions and so gets two effects.
void Action_Hitbox_GenerateEffect::SortSpawnPosition() {
    spawnPositions.clear();
    for (const Ref<Collider>& collider : overlappedColliders) {
        if (HasAnyTag(collider->Owner(), useTags)) spawnPositions.push_back(collider->Position());
    }
}

void Action_Hitbox_GenerateEffect_WithHit::OnCreate() {
    Action_Hitbox_GenerateEffect::OnCreate();
    FindWielder(*this);
}

void Action_Hitbox_GenerateEffectPos::Execute() {
    GetOverlapsCollider();
    if (overlappedColliders.empty()) return;
    const Ref<Object> effect = PooledEffects::Generate(*this, effectPrefab, ChooseTarget()->Position());
    if (!effect) return;

    PooledEffects::SetParent(effect, parentType, *this, mainController);
    if (isAffectedByFacingDirection) PooledEffects::Mirror(effect, PooledEffects::Facing(*this, mainController));
    Configure(effect);
}

void Action_Hitbox_GenerateEffectPos::Check(Problems& problems) const {
    Action_Hitbox::Check(problems);
    problems.Require(effectPrefab.WasSet(), "needs an effectPrefab");
}

void Action_Hitbox_GenerateEffectPos::OnCreate() {
    Action_Hitbox::OnCreate();
    Defaults::Near(*this, mainController);
}

Ref<Object> Action_Hitbox_GenerateEffectPos::ChooseTarget() const {
    // Execute has already returned on an empty list, which front() relies on. The first collider's
    // object is the fallback when no living unit is found.
    Ref<Object> target = overlappedColliders.front()->AttachedObject();
    for (const Ref<Collider>& collider : overlappedColliders) {
        const Ref<UnitBase> unit = collider->AttachedObject()->Get<UnitBase>();
        // The loop does not stop here, so the last living unit wins: with a dead A, a living B and
        // a living C, the result is C.
        if (unit && unit->isAlive) target = unit->Owner();
    }
    return target;
}

void Action_Hitbox_GenerateEffectPos_WithHit::OnCreate() {
    Action_Hitbox_GenerateEffectPos::OnCreate();
    FindWielder(*this);
}

}  // namespace tt
