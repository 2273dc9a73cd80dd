#pragma once

#include "engine/physics/collider_index.h"
#include "engine/physics/contact_reporter.h"
#include "engine/physics/contact_rules.h"
#include "engine/scene/world.h"

#include <memory>
#include <vector>

namespace tt {

/// Holds the enabled bodies and colliders, and steps them. Game code uses physics.h.
class PhysicsWorld final : public System {
public:
    PhysicsWorld();

    void Add(Body& body);
    void Remove(BodyProxy& body);
    void Add(Collider& collider);
    void Remove(ColliderProxy& collider);

    /// Both only take note: the work is done when a query or a step needs it.
    void NoteMoved(ColliderProxy& collider);
    void NoteChanged(ColliderProxy& collider);

    void Ignore(Collider& first, Collider& second, bool ignore);
    Vec2 Gravity() const { return FromBox2d(_world.GetGravity()); }
    /// With every collider where its object is now.
    const ColliderIndex& CurrentIndex();

    void BeginStep() override;
    void Solve() override;
    void EndSteps(float ahead) override;

private:
    explicit PhysicsWorld(const PhysicsSettings& settings);

    void NoteChangedWithin(const Object& object);
    void ShowBodies(float progress);
    void FindCollisions();
    void FindTriggerOverlaps();

    ContactRules _rules;
    b2World _world;
    ColliderIndex _index;
    ContactReporter _reporter;
    std::vector<std::unique_ptr<BodyProxy>> _bodies;  ///< In order of enabling, like the colliders.
    std::vector<std::unique_ptr<ColliderProxy>> _colliders;
    std::vector<ColliderProxy*> _moved;
    std::uint64_t _nextSerial = 0;
};

}  // namespace tt
