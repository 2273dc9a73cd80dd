/*
 * Turns the box or circle of a HitBox into physics queries, scaled by its owner at the moment of
 * the call. The type picks the shape in each query, and nothing is cached, so a moved or rescaled
 * object needs no update. A separate static rule judges what was found by faction and tag.
 */
#include "core/targeting/hit_box.h"

#include "core/targeting/wiring.h"

namespace tt {

TT_REGISTER(HitBox)

Vec2 HitBox::Size() const { return size * glm::abs(Vec2(Owner()->Scale())); }

float HitBox::Radius() const {
    const Vec2 scale = glm::abs(Vec2(Owner()->Scale()));
    // The absolute values keep mirrored objects working: radius 2 at scale (-1, 1) gives 2 * (1 +
    // 0.5) = 3.
    return std::abs(radius * (scale.x + scale.y / 2));
}

Ref<Collider> HitBox::GetOverlapCollider(LayerMask targetLayer) const {
    return type == HitBoxType::Square ? Physics::OverlapBox(Position(), Size(), targetLayer)
                                      : Physics::OverlapCircle(Position(), Radius(), targetLayer);
}

Ref<Object> HitBox::GetOverlapObject(LayerMask targetLayer) const {
    const Ref<Collider> collider = GetOverlapCollider(targetLayer);
    return collider ? collider->AttachedObject() : nullptr;
}

std::vector<Ref<Collider>> HitBox::GetOverlapColliders(LayerMask targetLayer) const {
    return type == HitBoxType::Square ? Physics::OverlapBoxAll(Position(), Size(), targetLayer)
                                      : Physics::OverlapCircleAll(Position(), Radius(), targetLayer);
}

std::vector<Ref<Object>> HitBox::GetOverlapObjects(LayerMask targetLayer) const {
    return type == HitBoxType::Square ? Physics::OverlapBoxObjects(Position(), Size(), targetLayer)
                                      : Physics::OverlapCircleObjects(Position(), Radius(), targetLayer);
}

bool HitBox::IsObjectFactionAndFactionTargeted(Ref<Object> overlapObject, Faction unitFaction,
                                               const TagList& targetTags, TargetFactionOption option) {
    if (const Ref<IHaveFaction> member = overlapObject->Get<IHaveFaction>()) {
        using enum TargetFactionOption;
        const bool isAlly = member->SpawnerFaction() == unitFaction;
        // Expects the option that fits the side: an ally under DifferentFaction is not refused
        // here but goes on to the tag test.
        if (option == All || option == (isAlly ? SameFaction : DifferentFaction)) return true;
    }
    return FactionTagFilter::DoesHaveTargetedTag(overlapObject, targetTags);
}

}  // namespace tt
