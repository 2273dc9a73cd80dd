#pragma once

#include "engine/content/reader.h"

#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

namespace tt {

/// The part of Event that does not depend on its arguments.
class EventBase {
public:
    bool HasListeners() const { return _listeners && !_listeners->empty(); }
    /// Removes every listener that `owner` added.
    void RemoveAllOf(const Entity* owner);
    /// Removes every listener but those wired in content.
    void Clear();

    void CopyFrom(const EventBase& original, const Remap& remap);

protected:
    using MethodId = std::array<std::uintptr_t, 2>;
    /// Gets the address of each argument.
    using Call = std::function<void(Entity& owner, void* const* arguments)>;

    void AddListener(Handle owner, MethodId method, Call call);
    void RemoveListener(Handle owner, MethodId method);
    void RaiseWith(void* const* arguments) const;
    void ReadWiring(const Node& node, Reader& reader, const std::type_info& firstArgument);

private:
    struct Listener {
        Handle owner;
        MethodId method{};
        Call call;
        const Method* wired = nullptr;
        std::shared_ptr<void> constant;
    };

    /// The list to change, without dead owners, and never the one that a raise is walking.
    std::vector<Listener>& Edit();

    std::shared_ptr<std::vector<Listener>> _listeners;
};

/// Calls its listeners at once, in order, over a snapshot. A listener goes when its owner is destroyed.
/// It takes all of the arguments or none. Content wires a described event with `{to: $Target, call: Method, with: 1}`.
template <class... Args>
class Event : public EventBase {
public:
    template <class Owner, class Result, class Class, class... Params>
    void Add(Owner* owner, Result (Class::*method)(Params...)) {
        AddListener(owner->GetHandle(), std::bit_cast<MethodId>(method), [method](Entity& self, void* const* values) {
            Invoke(values, [&](auto&&... args) -> decltype((static_cast<Owner&>(self).*method)(args...)) {
                return (static_cast<Owner&>(self).*method)(args...);
            });
        });
    }

    /// A function object can only be removed with RemoveAllOf or Clear.
    template <class Function>
    requires(!std::is_member_function_pointer_v<Function>) void Add(const Entity* owner, Function function) {
        AddListener(owner->GetHandle(), {}, [function](Entity&, void* const* values) { Invoke(values, function); });
    }

    /// Removes the latest listener that is this pair, if any.
    template <class Result, class Class, class... Params>
    void Remove(const Entity* owner, Result (Class::*method)(Params...)) {
        RemoveListener(owner->GetHandle(), std::bit_cast<MethodId>(method));
    }

    void Raise(Args... args) const {
        if (!HasListeners()) return;
        void* const arguments[] = {const_cast<void*>(static_cast<const void*>(&args))..., nullptr};
        RaiseWith(arguments);
    }

    void Read(const Node& node, Reader& reader) {
        ReadWiring(node, reader, typeid(std::tuple_element_t<0, std::tuple<std::remove_cvref_t<Args>..., Event>>));
    }

private:
    template <class Function>
    static void Invoke(void* const* values, const Function& function) {
        if constexpr (std::is_invocable_v<const Function&, Args&...>) {
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                function(*static_cast<std::remove_reference_t<Args>*>(values[I])...);
            }
            (std::index_sequence_for<Args...>{});
        } else {
            function();
        }
    }
};

}  // namespace tt
