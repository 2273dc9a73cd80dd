/*
 * Builds, wakes and destroys the object trees of a world. CopyTree or Create makes a tree, Move
 * puts it in place, and Refresh compares the switches with the state last reached and runs the
 * hooks for the difference. Destruction marks a tree as dying, lets Refresh put it to sleep, then
 * unlinks it and leaves its memory in _garbage for CollectGarbage. Hooks may call back in here, so
 * flags are set before the hook that they guard.
 */
#include "engine/scene/hierarchy.h"

#include "engine/content/value.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace tt {

Hierarchy::Hierarchy() : _scenes(2) {}

template <class Visit>
void Hierarchy::ForTree(Object& object, const Visit& visit) {
    visit(object);
    for (Object* child : object._children) ForTree(*child, visit);
}

void Hierarchy::Open(std::string name, const Object& blueprint) {
    Populate(_scenes.emplace_back(Scene{std::move(name)}), blueprint);
}

void Hierarchy::Close(Scene& scene) {
    const auto place = std::ranges::find(_scenes, &scene, [](Scene& other) { return &other; });
    Empty(place, std::next(place));
    _scenes.erase(place);
    // ActiveScene takes the second scene unchecked, so there must be one. With kept, A and B,
    // closing A makes B active; closing B then adds an empty scene.
    if (_scenes.size() == 1) _scenes.emplace_back();
}

void Hierarchy::ReplaceScenes(std::string name, const Object& blueprint) {
    Empty(std::next(_scenes.begin()), _scenes.end());
    CollectGarbage();
    _scenes.resize(2);
    ActiveScene().name = std::move(name);
    Populate(ActiveScene(), blueprint);
}

void Hierarchy::DestroyEverything() {
    Empty(_scenes.begin(), _scenes.end());
    CollectGarbage();
}

void Hierarchy::Populate(Scene& scene, const Object& blueprint) {
    const std::unique_ptr<Object> holder = CopyTree(blueprint);
    // A copy of the list, since Move erases each root from the holder's own. The roots wake
    // together once all are in place, and the emptied holder is freed.
    const std::vector<Object*> roots = holder->_children;
    for (Object* root : roots) Move(*root, nullptr, &scene);
    Refresh(roots);
}

// All at once, so that every object still finds the others in its OnDisable and OnDestroy.
void Hierarchy::Empty(std::list<Scene>::iterator first, std::list<Scene>::iterator last) {
    // Goes round again because a hook may create new roots in these scenes while the old ones are
    // destroyed.
    while (true) {
        std::vector<Object*> roots;
        for (auto scene = first; scene != last; ++scene)
            roots.insert(roots.end(), scene->roots.begin(), scene->roots.end());
        if (roots.empty()) return;
        DestroyNow(std::move(roots));
    }
}

Object& Hierarchy::Create(std::string name, Object* parent) {
    auto* object = new Object(std::move(name));
    Move(*object, parent, &ActiveScene());
    Refresh(*object);
    return *object;
}

Object& Hierarchy::Copy(const Object& original, Object* parent) {
    Object* copy = CopyTree(original).release();
    Move(*copy, parent, &ActiveScene());
    return *copy;
}

// Two passes: the first makes every twin and notes it by slot, the second copies the fields, so
// that a reference can be remapped even to a twin made later than its holder. The slots are then
// nulled, or the next copy would find these twins.
std::unique_ptr<Object> Hierarchy::CopyTree(const Object& original) {
    std::vector<const Entity*> originals;
    std::unique_ptr<Object> copy(CopyShape(original, originals));
    const Remap remap(_twins);
    for (const Entity* entity : originals) {
        detail::CopyFields(_twins[entity->GetHandle().slot], entity, entity->Reflect().fields, remap);
    }
    for (const Entity* entity : originals) _twins[entity->GetHandle().slot] = nullptr;
    return copy;
}

Object* Hierarchy::CopyShape(const Object& original, std::vector<const Entity*>& originals) {
    auto* copy = new Object(original._name);
    NoteTwin(original, *copy, originals);
    copy->_tag = original._tag;
    copy->_layer = original._layer;
    copy->_position = original._position;
    copy->_angles = original._angles;
    copy->_scale = original._scale;
    copy->_isActiveSelf = original._isActiveSelf;
    copy->_components.reserve(original._components.size());
    for (const Component* component : original._components) {
        NoteTwin(*component, AddComponent(*copy, *component->_type), originals);
    }
    copy->_children.reserve(original._children.size());
    for (const Object* child : original._children) {
        copy->_children.emplace_back(CopyShape(*child, originals))->_parent = copy;
    }
    return copy;
}

void Hierarchy::NoteTwin(const Entity& original, Entity& twin, std::vector<const Entity*>& originals) {
    const std::uint32_t slot = original.GetHandle().slot;
    if (slot >= _twins.size()) _twins.resize(slot + 1);
    _twins[slot] = &twin;
    originals.push_back(&original);
}

std::vector<Object*>& Hierarchy::SiblingsOf(const Object& object) {
    return object._parent ? object._parent->_children : object._scene->roots;
}

// Leaves activity as it was: an object moved under an inactive parent goes to sleep only at its
// next Refresh.
void Hierarchy::Move(Object& object, Object* parent, Scene* scene) {
    // Must come before _parent changes, because SiblingsOf goes by it. A new object has neither
    // parent nor scene, and so no list to leave.
    if (object._parent || object._scene) std::erase(SiblingsOf(object), &object);
    object._parent = parent;
    if (parent) scene = parent->_scene;
    ForTree(object, [scene](Object& each) {
        each._scene = scene;
        if (each._isActive) Hooks::HierarchyChanged(each);
    });
    SiblingsOf(object).push_back(&object);
    object.InvalidatePose();
}

Component& Hierarchy::AddComponent(Object& object, const TypeInfo& type) {
    auto* component = static_cast<Component*>(type.create());
    component->_owner = &object;
    component->_type = &type;
    component->_serial = ++_serial;
    // Without an OnStart it counts as started, so Refresh does not offer it to _starts.
    component->_isStarted = !(type.hooks & kStartHook);
    object._components.push_back(component);
    // Needs the old mask, so it must precede the next line: a mask of 2 and hooks of 6 leave 4,
    // which is a gain; hooks of 2 leave 0.
    if (object._isActive && (type.hooks & ~object._hookMask)) ++_hooksGained;
    object._hookMask |= type.hooks;
    return *component;
}

void Hierarchy::UpdateActivity(Object& object, std::vector<Component*>& changed) {
    const bool isActive =
        object._isActiveSelf && !object._isDying && (object._parent ? object._parent->_isActive : !object.IsTemplate());
    // An unchanged object ends the walk, so a child whose own switch was flipped has to be
    // refreshed itself.
    if (isActive == object._isActive) return;
    object._isActive = isActive;
    for (Component* component : object._components) {
        if (!isActive) component->StopAllRoutines();
        changed.push_back(component);
    }
    for (Object* child : object._children) UpdateActivity(*child, changed);
}

// Activity is settled for all the objects before a hook runs. When A, which wakes first, and B,
// which does not, are activated together, the order is A.OnCreate, A.OnEnable, B.OnCreate,
// B.OnEnable; the last pass finds A up to date. A component that falls asleep is left out of the
// second pass and runs OnDisable in its turn with the rest.
void Hierarchy::Refresh(std::span<Object* const> objects) {
    std::vector<Component*> changed;
    for (Object* object : objects) UpdateActivity(*object, changed);
    for (Component* component : changed) {
        if (component->_type->wakesFirst) EnsureCreated(*component);
    }
    for (Component* component : changed) {
        if (component->_type->wakesFirst && component->_owner->_isActive) Refresh(*component);
    }
    for (Component* component : changed) EnsureCreated(*component);
    for (Component* component : changed) Refresh(*component);
}

void Hierarchy::Refresh(Object& object) {
    Object* const one[] = {&object};
    Refresh(one);
}

void Hierarchy::EnsureCreated(Component& component) {
    if (component._isCreated || component._isDying || !component._owner->_isActive) return;
    component._isCreated = true;
    Guarded(component, [&] { component.OnCreate(); });
}

void Hierarchy::Refresh(Component& component) {
    EnsureCreated(component);
    // Worked out after OnCreate, which may itself have disabled the component or deactivated the
    // object.
    const bool isAwake = component.IsActiveAndEnabled() && !component._isDying;
    if (isAwake == component._isAwake) return;
    component._isAwake = isAwake;
    if (isAwake) {
        if (!component._isStarted) _starts.Offer(component);
        for (PhaseList* list : {&_steps, &_frames, &_lateFrames}) list->Offer(component);
    }
    Guarded(component, [&] { isAwake ? component.OnEnable() : component.OnDisable(); });
}

void Hierarchy::Run(PhaseList& list, void (Component::*hook)()) {
    RunStarts();
    list.Run(hook);
}

void Hierarchy::DestroyLater(Handle entity, float delay) {
    // Due in scaled game time: at 12.5 a delay of 2 gives 14.5. A negative delay counts as 0 and
    // is due at the next CollectGarbage.
    _doomed.push_back({entity, World::Local<FrameClock>().now + (delay > 0 ? delay : 0)});
}

void Hierarchy::SayFarewell(Component& component) {
    component._isDying = true;
    Scheduler::EndWhere(component, [](const Task&) { return true; });
    // DestroyNow comes by here twice for a component of a destroyed object; clearing the flag
    // first keeps OnDestroy to one call.
    if (std::exchange(component._isCreated, false)) Guarded(component, [&] { component.OnDestroy(); });
}

void Hierarchy::DestroyNow(std::vector<Object*> objects) {
    std::erase_if(objects, [](const Object* object) { return object->_isDying; });
    std::vector<Component*> components;
    for (Object* object : objects) {
        ForTree(*object, [&](Object& each) {
            each._isDying = true;
            components.insert(components.end(), each._components.begin(), each._components.end());
        });
    }
    Refresh(objects);
    for (Component* component : components) {
        Refresh(*component);  // Still awake if this was called from a hook of its own deactivation.
        SayFarewell(*component);
    }

    for (Object* object : objects) {
        if (!object->GetHandle().Find()) continue;  // A hook has destroyed an object above it.
        std::erase(SiblingsOf(*object), object);
        // Walks the tree again because the hooks may have added children or components since.
        // Retiring waits until now, so that handles still find the entities during the hooks
        // above.
        ForTree(*object, [](Object& each) {
            each._isDying = true;
            for (Component* component : each._components) {
                SayFarewell(*component);
                component->Retire();
            }
            each.Retire();
        });
        _garbage.emplace_back(object);
    }
}

void Hierarchy::DestroyNow(Component& component) {
    if (std::exchange(component._isDying, true)) return;
    Refresh(component);
    SayFarewell(component);
    component.Retire();
    std::erase(component._owner->_components, &component);
    _garbage.emplace_back(&component);
}

void Hierarchy::CollectGarbage() {
    const double now = World::Local<FrameClock>().now;
    for (std::size_t i = 0; i < _doomed.size(); ++i) {  // Hooks may add more.
        Entity* entity = _doomed[i].due <= now ? _doomed[i].entity.Find() : nullptr;
        if (auto* object = dynamic_cast<Object*>(entity)) {
            DestroyNow({object});
        } else if (entity) {
            DestroyNow(static_cast<Component&>(*entity));
        }
    }
    std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.entity.Find(); });

    if (_garbage.empty()) return;
    // The phase lists may still name destroyed components, which are asleep by now; they must let
    // go of them before the memory is freed.
    for (PhaseList* list : {&_starts, &_steps, &_frames, &_lateFrames}) list->DropSleepers();
    _garbage.clear();
}

}  // namespace tt
