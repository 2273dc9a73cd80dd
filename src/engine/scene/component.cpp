/*
 * Passes engine events on to the components of an object and lets a component manage its own
 * routines and delayed calls. Most events go through Notify, which skips objects and components
 * that lack the hook and runs each call guarded. Suspension instead goes over all components found
 * in the scenes.
 */
#include "engine/scene/component.h"

#include "engine/core.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/scheduler.h"

namespace tt {
namespace {

/// By index, because a hook may add or destroy components.
template <class Call>
void Notify(Object& object, Hook hook, const Call& call) {
    if (!(object.HookMask() & hook)) return;
    // An object that is switched off still has to hear that it left the view, or a pooled one would come back
    // "visible".
    const bool needsActive = hook != kInvisibleHook;
    // Activity is tested before each call, so a hook that switches the object off keeps the
    // remaining components from hearing the event, unless it is the invisible one.
    for (std::size_t i = 0; i < object.ComponentView().size() && (object.IsActive() || !needsActive);) {
        Component* component = object.ComponentView()[i];
        if (Hooks::TypeOf(*component).hooks & hook) Guarded(*component, [&] { call(*component); });
        // Moves on only if the component is still in its slot. If B in A, B, C removes itself, C
        // slides to index 1 and is called next instead of being skipped.
        if (i < object.ComponentView().size() && object.ComponentView()[i] == component) ++i;
    }
}

}  // namespace

TT_REGISTER(Component)

std::string Component::DebugPath() const { return _owner->DebugPath(); }

void Component::SetEnabled(bool enabled) {
    // Setting the value it already has does nothing. The new value is stored before the refresh,
    // which can then read it.
    if (std::exchange(_enabled, enabled) != enabled) World::Local<Hierarchy>().Refresh(*this);
}

RoutineHandle Component::Start(Routine routine) { return World::Local<Scheduler>().Start(*this, std::move(routine)); }

void Component::StopAllRoutines() {
    // Routines and delayed calls are both scheduler tasks; IsCall tells them apart, so stopping
    // one kind leaves the other running.
    Scheduler::EndWhere(*this, [](const Task& task) { return !task.IsCall(); });
}

void Component::CallAfter(float seconds, std::string_view name, std::function<void()> call) {
    World::Local<Scheduler>().CallAfter(*this, seconds, name, std::move(call));
}

void Component::CancelCalls(std::string_view name) {
    // Compares with the name given to CallAfter; several waiting calls may share one.
    Scheduler::EndWhere(*this, [name](const Task& task) { return task.IsCall() && task.name == name; });
}

void Component::CancelAllCalls() {
    Scheduler::EndWhere(*this, [](const Task& task) { return task.IsCall(); });
}

void Hooks::Trigger(Object& object, Hook hook, Ref<Collider> other) {
    // Any hook other than enter or stay is delivered as an exit, so callers must pass one of the
    // three trigger hooks.
    const auto method = hook == kTriggerEnterHook  ? &Component::OnTriggerEnter
                        : hook == kTriggerStayHook ? &Component::OnTriggerStay
                                                   : &Component::OnTriggerExit;
    Notify(object, hook, [&](Component& component) { (component.*method)(other); });
}

void Hooks::Collide(Object& object, Hook hook, const Collision& collision) {
    const auto method = hook == kCollisionEnterHook  ? &Component::OnCollisionEnter
                        : hook == kCollisionStayHook ? &Component::OnCollisionStay
                                                     : &Component::OnCollisionExit;
    Notify(object, hook, [&](Component& component) { (component.*method)(collision); });
}

void Hooks::Visibility(Object& object, bool visible) {
    Notify(object, visible ? kVisibleHook : kInvisibleHook,
           [visible](Component& component) { visible ? component.OnBecameVisible() : component.OnBecameInvisible(); });
}

void Hooks::Suspend(bool suspended) {
    for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
        // Tested again for each component, because an earlier OnSuspend may have destroyed it or
        // switched its object off. The component's own enabled flag plays no part.
        if (component && component->_owner->IsActive()) Guarded(*component, [&] { component->OnSuspend(suspended); });
    }
}

void Hooks::Moved(Object& object) {
    Notify(object, kMovedHook, [](Component& component) { component.OnMoved(); });
}

void Hooks::HierarchyChanged(Object& object) {
    // Sortable relies on this to mark its group stale, so a renderer moved under another parent
    // looks for its group again.
    Notify(object, kHierarchyHook, [](Component& component) { component.OnHierarchyChanged(); });
}

}  // namespace tt
