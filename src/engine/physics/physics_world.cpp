/*
 * Keeps a proxy for each enabled body and collider and steps them with Box2D. Movement and changes
 * only queue a collider in `_moved`; CurrentIndex works that queue off, for queries and on both
 * sides of the Box2D step in Solve. Solve first carries the objects' state into the bodies, then
 * steps, carries the results back, and only after that gathers collisions and trigger overlaps for
 * the reporter.
 */
#include "engine/physics/physics_world.h"

#include "engine/core.h"

namespace tt {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// The solver keeps resting shapes up to this far apart, and a trigger must still sense what it rested on.
constexpr float kTriggerMargin = 2 * b2_polygonRadius;

const PhysicsSettings& LoadSettings() {
    // Without a settings asset the defaults of PhysicsSettings apply, such as a gravity of (0,
    // -30).
    const Ref<PhysicsSettings> loaded = Content::Load<PhysicsSettings>("settings/physics");
    return loaded ? *loaded : *Content::Make<PhysicsSettings>();
}

}  // namespace

PhysicsWorld::PhysicsWorld() : PhysicsWorld(LoadSettings()) {}

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings) : _rules(settings), _world(ToBox2d(settings.gravity)) {
    // Box2D keeps these as plain pointers, so `_rules` has to outlive `_world`; it does because it
    // is declared first.
    _world.SetContactFilter(&_rules);
    _world.SetContactListener(&_rules);
}

void PhysicsWorld::Add(Body& body) {
    _bodies.push_back(std::make_unique<BodyProxy>(body, _world));
    // Colliders on this object and below it may now belong to the new body, so each is told to
    // look again.
    NoteChangedWithin(*body.Owner());
}

void PhysicsWorld::Remove(BodyProxy& body) {
    // Colliders point at their body's proxy, so they let go of it before it is destroyed. They
    // stay enabled, and the next CurrentIndex reattaches them.
    for (const auto& collider : _colliders) {
        if (collider->body != &body) continue;
        collider->Detach();
        NoteChanged(*collider);
    }
    std::erase_if(_bodies, [&](const auto& other) { return other.get() == &body; });
}

void PhysicsWorld::Add(Collider& collider) {
    // Serials only grow, which keeps `_colliders` sorted by them; the binary search in Remove
    // relies on that.
    NoteChanged(*_colliders.emplace_back(std::make_unique<ColliderProxy>(collider, _world, _nextSerial++)));
}

void PhysicsWorld::Remove(ColliderProxy& collider) {
    // The queue and the index refer to the proxy without owning it, so both drop it before the
    // erase below destroys it.
    if (collider.hasMoved) std::erase(_moved, &collider);
    _index.Remove(collider);
    _colliders.erase(std::ranges::lower_bound(_colliders, collider.serial, {}, &ColliderProxy::serial));
}

void PhysicsWorld::NoteMoved(ColliderProxy& collider) {
    // The flag keeps a collider in the queue once, however often it moves before the next
    // CurrentIndex.
    if (!std::exchange(collider.hasMoved, true)) _moved.push_back(&collider);
}

void PhysicsWorld::NoteChanged(ColliderProxy& collider) {
    collider.hasChanged = true;
    NoteMoved(collider);
}

void PhysicsWorld::NoteChangedWithin(const Object& object) {
    for (Component* component : object.ComponentView()) {
        if (const Ref<Collider> collider = ComponentAs<Collider>(*component)) collider->OnHierarchyChanged();
    }
    for (const Object* child : object.ChildView()) NoteChangedWithin(*child);
}

void PhysicsWorld::Ignore(Collider& first, Collider& second, bool ignore) {
    const auto forget = [](Collider& own, const Collider& other) {
        std::erase_if(own._ignored, [&](const Ref<Collider>& it) { return !it || it == &other; });
    };
    // Clearing both sides first means that repeated calls, in either order, leave one entry at
    // most, held by the latest `first`. References that have gone unset are dropped along the way.
    forget(first, second);
    forget(second, first);
    if (ignore) first._ignored.emplace_back(&second);
    first.OnHierarchyChanged();
}

const ColliderIndex& PhysicsWorld::CurrentIndex() {
    for (ColliderProxy* proxy : _moved) {
        proxy->hasMoved = false;
        proxy->areFixturesStale = true;
        proxy->hull = proxy->collider.WorldHull();
        proxy->bounds = proxy->hull.GetBounds();
        // Mere movement skips this; only colliders noted as changed, or whose body was removed,
        // are attached anew.
        if (std::exchange(proxy->hasChanged, false)) proxy->Reattach();
        _index.Update(*proxy);
    }
    _moved.clear();
    _index.Settle();
    return _index;
}

void PhysicsWorld::BeginStep() { ShowBodies(1); }

void PhysicsWorld::EndSteps(float ahead) { ShowBodies(ahead); }

void PhysicsWorld::ShowBodies(float progress) {
    // All take their writes first, so that one body's showing is never mistaken for a write to a body below it.
    for (const auto& body : _bodies) body->FollowObject();
    for (const auto& body : _bodies) body->Show(progress);
}

void PhysicsWorld::Solve() {
    ShowBodies(1);
    CurrentIndex();
    // Goes through all colliders instead of `_moved`, because a query since the last step may have
    // emptied that queue. The stale flag outlasts it.
    for (const auto& collider : _colliders) {
        if (collider->areFixturesStale) collider->UpdateFixtures();
    }
    for (const auto& body : _bodies) body->Push();

    _world.Step(Time::kStep, kVelocityIterations, kPositionIterations);

    for (const auto& body : _bodies) {
        body->Pull();
        body->Show(1);
    }
    // The index and the hulls must follow what the step has just moved, or the trigger test below
    // would use the old places.
    CurrentIndex();
    FindCollisions();
    FindTriggerOverlaps();
    _reporter.Report();
}

void PhysicsWorld::FindCollisions() {
    for (b2Contact* contact = _world.GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D lists a contact as soon as the bounding boxes of two fixtures overlap, so being
        // listed does not mean touching.
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        const ColliderProxy& first = ColliderProxy::Of(*contact->GetFixtureA());
        const ColliderProxy& second = ColliderProxy::Of(*contact->GetFixtureB());
        // One side that listens is enough for the pair to be reported.
        if (!((first.HookMask() | second.HookMask()) & ContactReporter::kCollisionHooks)) continue;

        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        _reporter.Add(first, second, FromBox2d(manifold.points[0]), FromBox2d(manifold.normal));
    }
}

void PhysicsWorld::FindTriggerOverlaps() {
    for (const auto& listener : _colliders) {
        if (!(listener->HookMask() & ContactReporter::kTriggerHooks)) continue;
        // Grown by the same margin that Touches allows, or the index could leave out a neighbour
        // that the exact test would accept.
        const Bounds area = Grown(listener->bounds, kTriggerMargin);
        _index.ForEachIn(area, _rules.LayersMetBy(*listener), [&](const ColliderProxy& other) {
            // A pair counts when either side is a trigger. Each listener searches for itself, so
            // two that sense each other are added once from each side.
            if (!listener->collider.IsTrigger() && !other.collider.IsTrigger()) return;
            if (_rules.Meet(*listener, other) && listener->hull.Touches(other.hull, kTriggerMargin)) {
                _reporter.Add(*listener, other);
            }
        });
    }
}

}  // namespace tt
