#pragma once

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

namespace tt {

class Collider;
struct Collision;

/// One behaviour of an object. It costs nothing in a phase that it has no hook for.
class Component : public Entity {
public:
    /// Redeclare it to have a class's OnStep, OnFrame and OnLateFrame run early (below 0) or late.
    static constexpr int kOrder = 0;
    /// Set by engine components, so that they are ready before the game's on the objects activated with them.
    static constexpr bool kWakesFirst = false;

    Ref<Object> Owner() const { return _owner; }
    Vec3 Position() const { return _owner->Position(); }
    std::string DebugPath() const override;

    bool IsEnabled() const { return _enabled; }
    /// The hooks run before this returns.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _enabled && _owner->IsActive(); }

    template <class T>
    Ref<T> Get() const {
        return _owner->Get<T>();
    }
    template <class T>
    Ref<T> GetInParent(Inactive inactive = Inactive::Skip) const {
        return _owner->GetInParent<T>(inactive);
    }
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return _owner->GetInChildren<T>(inactive);
    }

    /// Runs a routine to its first wait. It goes on while the component is disabled, and ends when the object is
    /// deactivated. On an inactive object nothing happens.
    RoutineHandle Start(Routine routine);
    void StopAllRoutines();

    /// Calls after game time has passed. Delayed calls outlive deactivation and die with the component.
    void CallAfter(float seconds, std::function<void()> call) { CallAfter(seconds, {}, std::move(call)); }
    void CallAfter(float seconds, std::string_view name, std::function<void()> call);
    void CancelCalls(std::string_view name);
    void CancelAllCalls();

protected:
    /// At the object's first activation, also for a disabled component.
    virtual void OnCreate() {}
    /// After the OnCreate of everything that is activated along with it.
    virtual void OnEnable() {}
    /// Once, in creation order, before the first step or frame.
    virtual void OnStart() {}
    virtual void OnStep() {}
    virtual void OnFrame() {}
    /// After the animators.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only if OnCreate has run.
    virtual void OnDestroy() {}

    // These reach every component of an active object, enabled or not.
    virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
    virtual void OnTriggerStay(Ref<Collider> /*other*/) {}
    virtual void OnTriggerExit(Ref<Collider> /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    /// The game has lost (true) or regained the player's attention.
    virtual void OnSuspend(bool /*suspended*/) {}

    // For engine components, which must only take note here and change no object.
    /// The first time that the world pose changes after it was last read.
    virtual void OnMoved() {}
    /// The object's layer has changed, or its parent, or that of an object above it.
    virtual void OnHierarchyChanged() {}

private:
    friend class Hierarchy;
    friend class PhaseList;
    friend class Scheduler;
    friend class TemplateBuilder;
    friend struct Hooks;

    Object* _owner = nullptr;
    const TypeInfo* _type = nullptr;
    std::uint64_t _serial = 0;  ///< Creation order.
    std::uint32_t _listedIn = 0;
    bool _enabled = true;
    bool _isCreated = false;
    bool _isAwake = false;  ///< Between OnEnable and OnDisable.
    bool _isStarted = false;
    bool _isDying = false;
    std::vector<std::shared_ptr<Task>> _tasks;

    TT_DESCRIBE(Component, Entity, _enabled, SetEnabled)
};

/// The bits of TypeInfo::hooks and Object::HookMask.
enum Hook : std::uint32_t {
    kStartHook = 1U << 0,
    kStepHook = 1U << 1,
    kFrameHook = 1U << 2,
    kLateFrameHook = 1U << 3,
    kTriggerEnterHook = 1U << 4,
    kTriggerStayHook = 1U << 5,
    kTriggerExitHook = 1U << 6,
    kCollisionEnterHook = 1U << 7,
    kCollisionStayHook = 1U << 8,
    kCollisionExitHook = 1U << 9,
    kVisibleHook = 1U << 10,
    kInvisibleHook = 1U << 11,
    kSuspendHook = 1U << 12,
    kMovedHook = 1U << 13,
    kHierarchyHook = 1U << 14,
    // A widget's passes of the layout.
    kMeasureHook = 1U << 15,
    kArrangeHook = 1U << 16,
};

/// The engine's way to the protected hooks.
struct Hooks {
    static void Trigger(Object& object, Hook hook, Ref<Collider> other);
    static void Collide(Object& object, Hook hook, const Collision& collision);
    static void Visibility(Object& object, bool visible);
    /// To all active objects.
    static void Suspend(bool suspended);
    static void Moved(Object& object);
    static void HierarchyChanged(Object& object);

    static const TypeInfo& TypeOf(const Component& component) { return *component._type; }

    template <class T>
    static constexpr std::uint32_t OverriddenBy() {
// An override is either out of reach from here or a member of another class.
#define TT_IF_OVERRIDDEN(hook, bit) \
    (requires { requires std::same_as<decltype(&T::hook), decltype(&Component::hook)>; } ? 0U : std::uint32_t{bit})
        return TT_IF_OVERRIDDEN(OnStart, kStartHook) | TT_IF_OVERRIDDEN(OnStep, kStepHook) |
               TT_IF_OVERRIDDEN(OnFrame, kFrameHook) | TT_IF_OVERRIDDEN(OnLateFrame, kLateFrameHook) |
               TT_IF_OVERRIDDEN(OnTriggerEnter, kTriggerEnterHook) | TT_IF_OVERRIDDEN(OnTriggerStay, kTriggerStayHook) |
               TT_IF_OVERRIDDEN(OnTriggerExit, kTriggerExitHook) |
               TT_IF_OVERRIDDEN(OnCollisionEnter, kCollisionEnterHook) |
               TT_IF_OVERRIDDEN(OnCollisionStay, kCollisionStayHook) |
               TT_IF_OVERRIDDEN(OnCollisionExit, kCollisionExitHook) | TT_IF_OVERRIDDEN(OnBecameVisible, kVisibleHook) |
               TT_IF_OVERRIDDEN(OnBecameInvisible, kInvisibleHook) | TT_IF_OVERRIDDEN(OnSuspend, kSuspendHook) |
               TT_IF_OVERRIDDEN(OnMoved, kMovedHook) | TT_IF_OVERRIDDEN(OnHierarchyChanged, kHierarchyHook) |
               MoreOverriddenBy<T>();
#undef TT_IF_OVERRIDDEN
    }

    /// Those of a base below Component that has hooks of its own, and lists them in `OwnHooksOf<T>()`.
    template <class T>
    static constexpr std::uint32_t MoreOverriddenBy() {
        if constexpr (requires { T::template OwnHooksOf<T>(); }) {
            return T::template OwnHooksOf<T>();
        } else {
            return 0;
        }
    }
};

/// The component as a class or an interface; empty when it is none.
template <class T>
Ref<T> ComponentAs(Component& component) {
    if constexpr (requires { requires std::same_as<typename T::DescribedClass, T>; }) {
        return Hooks::TypeOf(component).IsA(T::StaticType()) ? static_cast<T*>(&component) : nullptr;
    } else {
        // A cast compares the names of bases, and it comes out the same for every component of a class: each class
        // is cast once, and where the interface lies within it is kept.
        constexpr std::ptrdiff_t kUncast = std::numeric_limits<std::ptrdiff_t>::max();
        constexpr std::ptrdiff_t kLacking = std::numeric_limits<std::ptrdiff_t>::min();
        static std::vector<std::ptrdiff_t> offsets;
        const std::size_t type = Hooks::TypeOf(component).number;
        if (type >= offsets.size()) offsets.resize(type + 1, kUncast);
        std::ptrdiff_t& offset = offsets[type];
        auto* const start = reinterpret_cast<std::byte*>(&component);
        if (offset == kUncast) {
            T* const found = dynamic_cast<T*>(&component);
            offset = found ? reinterpret_cast<std::byte*>(found) - start : kLacking;
        }
        if (offset == kLacking) return {};
        return {reinterpret_cast<T*>(start + offset), component.GetHandle()};
    }
}

template <class T>
Ref<T> Object::Get() const {
    for (Component* component : _components) {
        if (const Ref<T> match = ComponentAs<T>(*component); match.WasSet()) return match;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> Object::GetAll() const {
    std::vector<Ref<T>> found;
    for (Component* component : _components) {
        if (const Ref<T> match = ComponentAs<T>(*component); match.WasSet()) found.push_back(match);
    }
    return found;
}

template <class T>
Ref<T> Object::GetInParent(Inactive inactive) const {
    for (const Object* object = this; object; object = object->_parent) {
        if (object != this && !object->_isActiveSelf && inactive == Inactive::Skip) continue;
        if (const Ref<T> match = object->Get<T>()) return match;
    }
    return {};
}

template <class T>
Ref<T> Object::GetInChildren(Inactive inactive) const {
    if (const Ref<T> match = Get<T>()) return match;
    for (const Object* child : _children) {
        if (!child->_isActiveSelf && inactive == Inactive::Skip) continue;
        if (const Ref<T> match = child->GetInChildren<T>(inactive)) return match;
    }
    return {};
}

template <class T>
void Object::CollectInChildren(std::vector<Ref<T>>& found, Inactive inactive) const {
    for (Component* component : _components) {
        if (const Ref<T> match = ComponentAs<T>(*component); match.WasSet()) found.push_back(match);
    }
    for (const Object* child : _children) {
        if (child->_isActiveSelf || inactive == Inactive::Include) child->CollectInChildren(found, inactive);
    }
}

template <class T>
std::vector<Ref<T>> Object::GetAllInChildren(Inactive inactive) const {
    std::vector<Ref<T>> found;
    CollectInChildren(found, inactive);
    return found;
}

}  // namespace tt
