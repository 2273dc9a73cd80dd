#pragma once

#include "engine/physics/body.h"
#include "engine/physics/hull.h"

#include <optional>
#include <vector>

namespace tt {

struct ColliderProxy;

/// A shape that blocks, or as a trigger only senses. It belongs to the nearest body at or above its object, or else
/// to the scenery; it is on its own object's layer and follows that object's pose and signed scale.
///
/// The contact hooks run after each step, on the collider's object and on its body's. A pair that is parted by
/// disabling gets its exit at the next step; there is none for a destroyed collider, or for a change of SetTrigger.
class Collider : public Component {
public:
    static constexpr bool kWakesFirst = true;

    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger);
    /// A one-way platform only stops what comes down on it.
    bool IsOneWay() const { return _oneWay; }
    void SetOneWay(bool oneWay);
    /// In the object's space.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);
    /// Its own, or else its body's.
    PhysicsMaterial GetMaterial() const;
    void SetMaterial(PhysicsMaterial material) { _material = material; }

    Layer GetLayer() const { return Owner()->GetLayer(); }
    /// Empty for scenery.
    Ref<Body> AttachedBody() const;
    /// The body's object, or else the collider's own: the thing that was hit.
    Ref<Object> AttachedObject() const;

    virtual Hull WorldHull() const = 0;
    Bounds WorldBounds() const { return WorldHull().GetBounds(); }
    /// `point` itself when it is inside.
    Vec2 ClosestPoint(Vec2 point) const { return WorldHull().ClosestPoint(point); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { Reshape(); }
    void OnHierarchyChanged() override;

    void Reshape();

private:
    friend class PhysicsWorld;
    friend struct ColliderProxy;

    Vec2 _offset;
    bool _trigger = false;
    bool _oneWay = false;
    std::optional<PhysicsMaterial> _material;

    std::vector<Ref<Collider>> _ignored;
    ColliderProxy* _proxy = nullptr;  ///< Set while enabled.

    TT_DESCRIBE(Collider, Component, _offset, _trigger, _oneWay, _material, SetOffset, SetTrigger, SetOneWay)
};

class BoxCollider final : public Collider {
public:
    /// Before scaling.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);
    Hull WorldHull() const override;
    void Check(Problems& problems) const override;

private:
    Vec2 _size{1, 1};

    TT_DESCRIBE(BoxCollider, Collider, _size, SetSize)
};

/// Grows with the larger of the two scales.
class CircleCollider final : public Collider {
public:
    /// Before scaling.
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    Hull WorldHull() const override;
    void Check(Problems& problems) const override;

private:
    float _radius = 0.5f;

    TT_DESCRIBE(CircleCollider, Collider, _radius, SetRadius)
};

/// A box whose shorter sides are half circles.
class CapsuleCollider final : public Collider {
public:
    /// Before scaling.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);
    Hull WorldHull() const override;
    void Check(Problems& problems) const override;

private:
    Vec2 _size{1, 2};

    TT_DESCRIBE(CapsuleCollider, Collider, _size, SetSize)
};

/// Convex, with three to eight corners in either order. Several make a hollow shape.
class PolygonCollider final : public Collider {
public:
    Hull WorldHull() const override;
    void Check(Problems& problems) const override;

private:
    std::vector<Vec2> _points;

    TT_DESCRIBE(PolygonCollider, Collider, _points)
};

/// A touch between two solid colliders.
struct Collision {
    Ref<Collider> other;
    Ref<Collider> own;
    Vec2 point;
    Vec2 normal;  ///< Out of `other`: up, for what stands on it.
};

}  // namespace tt
