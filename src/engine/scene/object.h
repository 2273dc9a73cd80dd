#pragma once

#include "engine/base/ref.h"
#include "engine/content/type_info.h"
#include "engine/math/math.h"
#include "engine/scene/layers.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tt {

class Component;
struct Scene;

/// Whether a look-up also enters inactive objects.
enum class Inactive { Skip, Include };
/// What stays as it is when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A named node of a scene or of a template, with a pose, children and components.
/// A template's objects are inert: they can be read and copied, and never become active.
class Object final : public Entity {
public:
    /// A new, active, empty object; without a parent it joins the active scene.
    static Ref<Object> Create(std::string name, Ref<Object> parent = {});
    ~Object() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& GetTag() const { return _tag; }
    /// A tag that settings/tags.yaml does not list is logged as an error, once.
    void SetTag(std::string tag);
    bool HasTag(std::string_view tag) const;
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer);
    bool IsOnLayer(std::string_view name) const { return _layer == Layer::Named(name); }
    std::string DebugPath() const override;

    // Activity

    /// True when this object and all above it are switched on.
    bool IsActive() const { return _isActive; }
    bool IsActiveSelf() const { return _isActiveSelf; }
    /// The hooks run before this returns.
    void SetActive(bool active);
    bool IsTemplate() const { return _scene == nullptr; }

    // Hierarchy

    Ref<Object> Parent() const { return _parent; }
    Ref<Object> Root();
    /// Goes last among the new siblings. An empty parent makes it a root of its scene.
    void SetParent(Ref<Object> parent, Keep keep = Keep::WorldPose);
    /// True for `ancestor` itself too.
    bool IsWithin(const Object& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Ref<Object> Child(int index) const { return _children.at(index); }
    /// A copy, so the loop that walks it may change the hierarchy.
    std::vector<Ref<Object>> Children() const;
    /// Clamped to the siblings that there are.
    void SetSiblingIndex(int index);
    /// Follows names separated by '/', inactive objects too.
    Ref<Object> FindChild(std::string_view path) const;
    /// The descendant of that name that is fewest levels down, inactive objects too.
    Ref<Object> FindDescendant(std::string_view name) const;

    /// For the engine's own walks, which change nothing on the way.
    std::span<Object* const> ChildView() const { return _children; }
    std::span<Component* const> ComponentView() const { return _components; }
    /// The hooks of all its components together: see Hook.
    std::uint32_t HookMask() const { return _hookMask; }

    // Pose. Angles are degrees; z turns counter-clockwise and half a turn about y mirrors.
    // A setter that takes a Vec2 keeps z.

    Vec3 LocalPosition() const { return _position; }
    Vec3 LocalAngles() const { return _angles; }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, _position.z)); }
    void SetLocalAngles(Vec3 angles);
    void SetLocalAngle(float z) { SetLocalAngles({_angles.x, _angles.y, z}); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(Vec2 scale) { SetLocalScale(Vec3(scale, _scale.z)); }

    Vec3 Position() const { return ToWorld().origin; }
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
    /// Moves by a distance in world space.
    void Translate(Vec3 offset) { SetPosition(Position() + offset); }
    /// The rotations from the root down, each angle from 0 to 360. Scales do not count.
    Vec3 Angles() const;
    void SetAngles(Vec3 angles);
    /// The scales from the root down, multiplied axis by axis.
    Vec3 Scale() const;
    /// The unit axes of Angles().
    Vec3 Right() const { return Affine::From({}, Angles(), Vec3(1)).x; }
    Vec3 Up() const { return Affine::From({}, Angles(), Vec3(1)).y; }

    const Affine& ToWorld() const {
        if (_isPoseStale) UpdatePose();
        return _toWorld;
    }
    /// A world point in this object's space; 0 along an axis that is scaled to nothing.
    Vec3 ToLocal(Vec3 point) const;

    // Components. T is a component class or an interface; the object itself is always searched, active or not.

    template <class T>
    Ref<T> Add() {
        return static_cast<T*>(&Add(T::StaticType()));
    }
    Component& Add(const TypeInfo& type);

    template <class T>
    Ref<T> Get() const;
    template <class T>
    std::vector<Ref<T>> GetAll() const;
    template <class T>
    Ref<T> GetInParent(Inactive inactive = Inactive::Skip) const;
    /// Depth first, in the order of the children.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    void CollectInChildren(std::vector<Ref<T>>& found, Inactive inactive) const;

private:
    friend class Hierarchy;
    friend class TemplateBuilder;

    explicit Object(std::string name) : _name(std::move(name)) {}
    void UpdatePose() const;
    void InvalidatePose();

    // First what the walks that invalidate and update poses read, so that they touch few cache lines of each object.
    std::vector<Object*> _children;    ///< Owned.
    mutable bool _isPoseStale = true;  ///< If set here, it is set on all descendants too.
    bool _isActiveSelf = true;
    bool _isActive = false;
    bool _isDying = false;
    std::uint32_t _hookMask = 0;
    Object* _parent = nullptr;
    Vec3 _position;
    Vec3 _angles;
    Vec3 _scale{1, 1, 1};
    mutable Affine _toWorld;
    Scene* _scene = nullptr;
    std::vector<Component*> _components;  ///< Owned.
    Layer _layer;
    std::string _name;
    std::string _tag = "Untagged";

    TT_DESCRIBE(Object, Entity, SetActive)
};

/// Copies a template or a live subtree, keeping its local pose. References inside it point into the copy.
/// The copy's OnCreate and OnEnable have run when this returns, unless it is inactive.
Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent = {});
/// The same at a world position and with world angles.
Ref<Object> Instantiate(Ref<Object> original, Vec3 position, Ref<Object> parent = {}, Vec3 angles = {});

/// At the end of this frame, or of the first frame after `delay` seconds of game time. A dead Ref is ignored.
void Destroy(Ref<Object> object, float delay = 0);
void Destroy(Ref<Component> component);
void DestroyNow(Ref<Object> object);
void DestroyNow(Ref<Component> component);

}  // namespace tt
