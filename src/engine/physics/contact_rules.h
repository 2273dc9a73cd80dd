#pragma once

#include "engine/physics/collider_proxy.h"
#include "engine/physics/physics_settings.h"

#include <vector>

namespace tt {

/// Tells the solver which colliders meet, and how: layers, materials, one-way platforms, seams and crowds.
class ContactRules final : public b2ContactFilter, public b2ContactListener {
public:
    explicit ContactRules(const PhysicsSettings& settings)
        : _matrix(settings.meet), _pushSideways(settings.pushSideways) {}

    LayerMask LayersMetBy(const ColliderProxy& proxy) const { return _matrix.MetBy(proxy.layer); }
    bool Meet(const ColliderProxy& first, const ColliderProxy& second) const;

    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;
    void PreSolve(b2Contact* contact, const b2Manifold* previous) override;
    void EndContact(b2Contact* contact) override;

private:
    /// `normal` points from the platform to the rider.
    bool Carries(const b2Contact& contact, b2Fixture& platform, b2Fixture& rider, Vec2 normal);

    LayerMatrix _matrix;
    LayerMask _pushSideways;
    std::vector<const b2Contact*> _landings;  ///< The contacts in which a one-way platform carries something.
};

}  // namespace tt
