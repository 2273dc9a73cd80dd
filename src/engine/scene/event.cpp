/*
 * Keeps an event's listeners, raises them over a snapshot, and builds or copies those wired in
 * content. Additions and removals go through Edit, which swaps in a private list while a raise
 * still holds the old one. Listeners added in code carry a call and a method id; wired ones carry
 * a reflected method and perhaps a constant argument, and they survive Clear and RemoveAllOf.
 */
#include "engine/scene/event.h"

#include "engine/content/name_checks.h"
#include "engine/core.h"

namespace tt {
namespace {

struct Callee {
    Entity* target = nullptr;
    const Method* method = nullptr;
};

/// `call` is "Method" or "Type.Method", of the object itself or of one of its components.
Callee FindCallee(Object& object, const Node& call, bool withArgument) {
    const std::string_view text = call.AsText();
    const std::size_t dot = text.find('.');
    // Without a dot, npos + 1 wraps to 0 and the whole text is the method. In "Door.Open" the dot
    // is at 4 and the name starts at 5.
    const std::string_view methodName = text.substr(dot + 1);
    const TypeInfo* type = dot == std::string_view::npos ? nullptr : TypeInfo::Find(text.substr(0, dot));

    std::vector<Entity*> candidates{&object};
    candidates.insert(candidates.end(), object.ComponentView().begin(), object.ComponentView().end());
    std::vector<std::string> valid;
    for (Entity* candidate : candidates) {
        const TypeInfo& own = candidate->Reflect();
        // An unknown type name leaves `type` null, so no candidate is meant and the search ends in
        // the failure below.
        const bool isMeant = dot == std::string_view::npos || (type && own.IsA(*type));
        if (const Method* method = isMeant ? own.FindMethod(methodName, withArgument) : nullptr) {
            return {candidate, method};
        }
        for (const Method& method : own.methods) valid.push_back(fmt::format("{}.{}", own.name, method.name));
    }
    call.Fail(UnknownName("method", text, valid));
}

}  // namespace

// A count above 1 means that another holder, such as a raise, still reads this list, so the change
// goes to a copy. Dead owners are erased only after that, or the list being walked would shift.
std::vector<EventBase::Listener>& EventBase::Edit() {
    if (!_listeners) {
        _listeners = std::make_shared<std::vector<Listener>>();
    } else if (_listeners.use_count() > 1) {
        _listeners = std::make_shared<std::vector<Listener>>(*_listeners);
    }
    std::erase_if(*_listeners, [](const Listener& listener) { return !listener.owner.Find(); });
    return *_listeners;
}

void EventBase::AddListener(Handle owner, MethodId method, Call call) {
    Edit().push_back({owner, method, std::move(call)});
}

void EventBase::RemoveListener(Handle owner, MethodId method) {
    if (!HasListeners()) return;
    std::vector<Listener>& listeners = Edit();
    const auto latest = std::find_if(listeners.rbegin(), listeners.rend(), [&](const Listener& listener) {
        return listener.owner == owner && listener.method == method;
    });
    // base() of a reverse iterator lies one past its element: for a match at index 1,
    // latest.base() is index 2, and one step further gives 1.
    if (latest != listeners.rend()) listeners.erase(std::next(latest).base());
}

void EventBase::RemoveAllOf(const Entity* owner) {
    if (!HasListeners()) return;
    std::erase_if(Edit(),
                  [&](const Listener& listener) { return !listener.wired && listener.owner == owner->GetHandle(); });
}

void EventBase::Clear() {
    if (HasListeners()) std::erase_if(Edit(), [](const Listener& listener) { return !listener.wired; });
}

void EventBase::RaiseWith(void* const* arguments) const {
    // Holding the list makes Edit copy it. A listener added meanwhile is first heard in a later
    // raise, and one removed meanwhile is still called in this one if its owner lives.
    const std::shared_ptr<const std::vector<Listener>> snapshot = _listeners;
    for (const Listener& listener : *snapshot) {
        Entity* owner = listener.owner.Find();
        if (!owner) continue;
        Guarded(*owner, [&] {
            if (listener.wired) {
                listener.wired->call(*owner, listener.constant ? listener.constant.get() : arguments[0]);
            } else {
                listener.call(*owner, arguments);
            }
        });
    }
}

void EventBase::ReadWiring(const Node& node, Reader& reader, const std::type_info& firstArgument) {
    _listeners.reset();
    for (const Node& wire : node.IsMap() ? std::span(&node, 1) : std::span(node.AsList())) {
        wire.AllowOnly({"to", "call", "with"});
        const Node self{.kind = Node::Kind::Scalar, .text = ".", .file = wire.file, .line = wire.line};
        const Node* to = wire.Find("to");
        const Node* with = wire.Find("with");
        auto& object = static_cast<Object&>(reader.Resolve(to ? *to : self, WantedAs<Object>()));
        const auto [target, method] = FindCallee(object, wire.Require("call"), with != nullptr);

        Listener listener{.owner = target->GetHandle(), .wired = method};
        if (with) {
            if (!method->argument) with->Fail(fmt::format("{} takes no argument", method->name));
            listener.constant = method->argument->make();
            method->argument->read(listener.constant.get(), *with, reader);
            NoteWiredCall(*target, *method, *with);
        } else if (method->argument && method->argument->id != firstArgument) {
            // RaiseWith passes an untyped pointer to the first argument, so the types must be the
            // same: on an Event<float, int> a method taking float needs no 'with', one taking int
            // does.
            wire.Fail(fmt::format("{} needs an argument: add 'with'", method->name));
        }
        Edit().push_back(std::move(listener));
    }
}

void EventBase::CopyFrom(const EventBase& original, const Remap& remap) {
    _listeners.reset();
    if (!original._listeners) return;
    for (const Listener& listener : *original._listeners) {
        if (!listener.wired) continue;
        Listener copy{.owner = remap(listener.owner), .wired = listener.wired};
        if (listener.constant) {
            // Copied with the remap rather than shared, as the constant may itself refer to
            // entities of the original tree.
            copy.constant = listener.wired->argument->make();
            listener.wired->argument->copy(copy.constant.get(), listener.constant.get(), remap);
        }
        Edit().push_back(std::move(copy));
    }
}

}  // namespace tt
