#pragma once

#include "core/targeting/tag.h"
#include "engine/physics/collider.h"

namespace tt {

BOOST_DEFINE_ENUM_CLASS(HitBoxType, Radial, Square)

/// The area of an attack or a sensor: a circle or an upright box around its object, which physics is asked about on
/// demand. It follows the object's scale, but never turns.
class HitBox : public Component {
public:
    Color color{1, 0.2f, 0.2f};  ///< Of its outline in tools.
    HitBoxType type = HitBoxType::Radial;
    Vec2 size{1, 1};
    float radius = 1;

    /// In world units.
    Vec2 Size() const;
    /// In world units. At scale 1 this is one and a half times `radius`; all content is measured against that.
    float Radius() const;

    Ref<Collider> GetOverlapCollider(LayerMask targetLayer) const;
    Ref<Object> GetOverlapObject(LayerMask targetLayer) const;
    std::vector<Ref<Collider>> GetOverlapColliders(LayerMask targetLayer) const;
    /// A body counts once, however many of its colliders are inside.
    std::vector<Ref<Object>> GetOverlapObjects(LayerMask targetLayer) const;

    /// Simpler than FactionTagFilter's rule: whatever the faction does not make a target goes by its tag.
    static bool IsObjectFactionAndFactionTargeted(Ref<Object> overlapObject, Faction unitFaction,
                                                  const TagList& targetTags, TargetFactionOption option);

    TT_DESCRIBE(HitBox, Component, color, type, size, radius)
};

}  // namespace tt
