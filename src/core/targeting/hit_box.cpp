#include "core/targeting/hit_box.h"

#include "core/targeting/wiring.h"

#include <bit>
#include <cstdint>

namespace tt {

TT_REGISTER(HitBox)

Vec2 HitBox::Size() const { return size * glm::abs(Vec2(Owner()->Scale())); }

float HitBox::Radius() const {
    const Vec2 scale = glm::abs(Vec2(Owner()->Scale()));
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
    const std::vector<Ref<Collider>> colliders = GetOverlapColliders(targetLayer);
    std::vector<Ref<Object>> objects;
    objects.reserve(colliders.size());
    // The handles found so far, in an open-addressed table, so that a crowd is not compared pair by pair. It is kept
    // from call to call.
    constexpr std::uint64_t kFree = ~std::uint64_t{0};
    static std::vector<std::uint64_t> seen;
    seen.assign(std::bit_ceil(2 * colliders.size() + 1), kFree);
    const std::size_t last = seen.size() - 1;
    for (const Ref<Collider>& collider : colliders) {
        const Ref<Object> object = collider->AttachedObject();
        const Handle handle = object.GetHandle();
        const std::uint64_t key = std::uint64_t{handle.slot} << 32 | handle.generation;
        std::size_t place = (handle.slot * 0x9E3779B9U) & last;
        while (seen[place] != kFree && seen[place] != key) place = (place + 1) & last;
        if (seen[place] == key) continue;
        seen[place] = key;
        objects.push_back(object);
    }
    return objects;
}

bool HitBox::IsObjectFactionAndFactionTargeted(Ref<Object> overlapObject, Faction unitFaction,
                                               const TagList& targetTags, TargetFactionOption option) {
    if (const Ref<IHaveFaction> member = overlapObject->Get<IHaveFaction>()) {
        using enum TargetFactionOption;
        const bool isAlly = member->SpawnerFaction() == unitFaction;
        if (option == All || option == (isAlly ? SameFaction : DifferentFaction)) return true;
    }
    return FactionTagFilter::DoesHaveTargetedTag(overlapObject, targetTags);
}

}  // namespace tt
