#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace tt {

class Entity;
class Problems;
struct TypeInfo;

/// Names one entity for good: a slot is reused, but never with the same generation.
struct Handle {
    std::uint32_t slot = 0;  ///< 0 is "never set".
    std::uint32_t generation = 0;

    /// Null when never set or destroyed.
    Entity* Find() const;
    bool operator==(const Handle&) const = default;
};

/// Anything that a Ref can point to: an object, a component or a data asset.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    Handle GetHandle() const { return _handle; }
    virtual const TypeInfo& Reflect() const = 0;
    /// Says where the entity is, for error messages.
    virtual std::string DebugPath() const = 0;
    /// The entity's own rules for its content. content-check calls this on every template, scene and asset.
    virtual void Check(Problems& /*problems*/) const {}

protected:
    Entity();
    /// Makes every Ref to this entity dead. The memory may be freed later.
    void Retire();

private:
    Handle _handle;
};

namespace detail {

struct Slot {
    Entity* entity = nullptr;
    std::uint32_t generation = 0;
};

extern const Slot* slots;

[[noreturn]] void ThrowMissing(const std::type_info& type, bool wasSet);
void ReportAbandoned(const Entity& owner, const std::exception& reason);

}  // namespace detail

inline Entity* Handle::Find() const {
    const detail::Slot& entry = detail::slots[slot];
    return entry.generation == generation ? entry.entity : nullptr;
}

/// A weak, checked handle: the only way to keep an entity beyond a call. T may also be an interface of a component.
/// Using one that is empty or dead abandons the running callback with a logged error; it is never undefined.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target)
        : _target(target), _handle(target ? target->GetHandle() : Handle{}) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : _target(other.TryGet()), _handle(other.GetHandle()) {}

    /// `target` is the entity named by `handle`, or one of its interfaces.
    Ref(T* target, Handle handle) : _target(target), _handle(target ? handle : Handle{}) {}

    /// True while the entity exists.
    explicit operator bool() const { return _handle.Find() != nullptr; }
    /// True once it was given an entity, even one that is destroyed by now.
    bool WasSet() const { return _handle.slot != 0; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) [[unlikely]]
            detail::ThrowMissing(typeid(T*), WasSet());
        return *_target;
    }

    /// Null unless the entity exists. Do not keep the pointer.
    T* TryGet() const { return *this ? _target : nullptr; }
    Handle GetHandle() const { return _handle; }

    /// The same entity as another class or interface; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return {dynamic_cast<U*>(_handle.Find()), _handle};
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _handle == other.GetHandle();
    }
    bool operator==(const Entity* other) const { return other ? _handle == other->GetHandle() : !*this; }

private:
    T* _target = nullptr;
    Handle _handle;
};

/// Runs one callback of `owner`. A dead Ref or an index out of range ends that callback only.
template <class Callback>
void Guarded(const Entity& owner, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& reason) {
        detail::ReportAbandoned(owner, reason);
    }
}

}  // namespace tt

template <class T>
struct std::hash<tt::Ref<T>> {
    std::size_t operator()(const tt::Ref<T>& ref) const { return ref.GetHandle().slot; }
};
