#pragma once

#include "engine/physics/body_proxy.h"
#include "engine/physics/collider.h"

#include <cstdint>
#include <vector>

namespace tt {

/// An enabled Collider: its place in the query index and, when it is solid, in the solver.
struct ColliderProxy {
public:
    ColliderProxy(Collider& component, b2World& world, std::uint64_t number);
    ~ColliderProxy();
    ColliderProxy(const ColliderProxy&) = delete;
    ColliderProxy& operator=(const ColliderProxy&) = delete;

    static ColliderProxy* Of(const Collider& component) { return component._proxy; }
    static ColliderProxy& Of(b2Fixture& fixture) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the solver keeps its user data as a number.
        return *reinterpret_cast<ColliderProxy*>(fixture.GetUserData().pointer);
    }

    /// Looks up the body and the layer again.
    void Reattach();
    void Detach();
    /// Brings the solver's shapes in line with `hull`. The body's object must be at its solved pose.
    void UpdateFixtures();

    /// False when the body's excluded layers or an ignored pair forbid it.
    bool Accepts(const ColliderProxy& other) const;
    PhysicsMaterial Material() const;
    /// The hooks of its own object and of its body's.
    std::uint32_t HookMask() const { return object.HookMask() | (body ? body->object.HookMask() : 0); }
    /// As Collider::AttachedObject, without looking into the collider where the body is known.
    Ref<Object> AttachedObject() const { return body && !hasChanged ? body->objectRef : collider.AttachedObject(); }
    /// How far it extends along a unit vector where the solver has it, in the middle of a step too.
    float SolverReach(Vec2 direction) const;

    Collider& collider;
    Object& object;
    const std::uint64_t serial;  ///< Order of enabling.
    BodyProxy* body = nullptr;
    Layer layer;
    Hull hull;
    Bounds bounds;

    bool hasMoved = false;    ///< `hull` is out of date.
    bool hasChanged = false;  ///< So are `body` and `layer`, or what it may hit.
    bool areFixturesStale = true;

    /// Its place in ColliderIndex.
    struct Entry {
        Layer layer;
        int place = -1;  ///< In the list of its layer and width.
        bool isWide = false;
    } entry;

private:
    void DestroyFixtures();
    void WakeNeighbours() const;

    b2World& _world;
    b2Body* _scenery = nullptr;  ///< Stands in for a missing body.
    std::vector<b2Fixture*> _fixtures;
    Hull _localHull;
};

}  // namespace tt
