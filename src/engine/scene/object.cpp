/*
 * Implements the scene node: pose, activity, place in the tree, creation, copying and destruction.
 * Work on the tree goes through the Hierarchy that Live() returns, and Refresh follows once the
 * object is in its final state. Poses are lazy: the local setters store a value and mark the
 * subtree stale, and ToWorld() rebuilds matrices on demand from the parent down. World-space
 * setters convert to local values through the parent first.
 */
#include "engine/scene/object.h"

#include "engine/core.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/missing_name.h"

namespace tt {
namespace {

Hierarchy& Live() { return World::Local<Hierarchy>(); }

// Null passes, so callers can hand over an optional parent unchecked.
void RequireLive(const Object* object) {
    if (object && object->IsTemplate()) throw std::logic_error("tried to change the template " + object->DebugPath());
}

Vec3 DivideOrZero(Vec3 value, Vec3 by) {
    return {by.x != 0 ? value.x / by.x : 0, by.y != 0 ? value.y / by.y : 0, by.z != 0 ? value.z / by.z : 0};
}

Affine Rotation(Vec3 angles) { return Affine::From({}, angles, Vec3(1)); }

// Dotting with the axes applies the transpose, which is the inverse only while the axes are
// perpendicular and of unit length. Pass a pure rotation, never a scaled matrix.
Vec3 Unrotate(const Affine& rotation, Vec3 vector) {
    return {dot(rotation.x, vector), dot(rotation.y, vector), dot(rotation.z, vector)};
}

// Turns about z alone simply add up, which lets Angles() and SetAngles() skip the matrices.
bool IsFlat(Vec3 angles) { return angles.x == 0 && angles.y == 0; }

// Angles within kNoise of a full turn snap to 0, so that rounding cannot make an unturned object
// report nearly 360: -90 gives 270, but -0.00005 gives 0.
Vec3 Wrapped(Vec3 angles) {
    const auto wrap = [](float angle) {
        constexpr float kNoise = 1e-4f;
        const float wrapped = Repeat(angle, 360);
        return wrapped < kNoise || wrapped > 360 - kNoise ? 0 : wrapped;
    };
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Vec3 AnglesOf(const Affine& rotation) {
    // Rounding can push the sine slightly past 1, where asin would return NaN; hence the clamp.
    return Wrapped({Degrees(std::asin(Clamp(-rotation.z.y, -1, 1))), Degrees(std::atan2(rotation.z.x, rotation.z.z)),
                    Degrees(std::atan2(rotation.x.y, rotation.y.y))});
}

}  // namespace

TT_REGISTER(Object)

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    RequireLive(parent.TryGet());
    return &Live().Create(std::move(name), parent.TryGet());
}

Object::~Object() {
    for (const Component* component : _components) delete component;
    for (const Object* child : _children) delete child;
}

void Object::SetLayer(Layer layer) {
    // The exchange returns the old layer, so the hook is raised only on a real change.
    if (std::exchange(_layer, layer) != layer) Hooks::HierarchyChanged(*this);
}

void Object::SetTag(std::string tag) {
    // An unlisted tag is reported but still stored.
    if (!Tags::IsKnown(tag)) ReportMissingName(*this, "tag", tag, "SetTag");
    _tag = std::move(tag);
}

bool Object::HasTag(std::string_view tag) const {
    // Comparing first means that a match returns true without a report, even for an unlisted tag.
    if (_tag == tag) return true;
    if (!Tags::IsKnown(tag)) ReportMissingName(*this, "tag", tag, "HasTag");
    return false;
}

std::string Object::DebugPath() const { return _parent ? _parent->DebugPath() + "/" + _name : _name; }

void Object::SetActive(bool active) {
    if (std::exchange(_isActiveSelf, active) != active) Live().Refresh(*this);
}

Ref<Object> Object::Root() { return _parent ? _parent->Root() : Ref<Object>(this); }

void Object::SetParent(Ref<Object> parent, Keep keep) {
    Object* newParent = parent.TryGet();
    // Asking for the current parent does nothing, so the object also keeps its place among its
    // siblings.
    if (_isDying || newParent == _parent) return;
    RequireLive(this);
    RequireLive(newParent);
    // A cycle would leave the recursive walks up the parents, such as Root() and DebugPath(),
    // without an end.
    if (newParent && newParent->IsWithin(*this))
        throw std::logic_error("tried to put " + DebugPath() + " under itself");

    // The world pose must be read before the move, because afterwards it would be computed from
    // the new parent.
    const Vec3 position = Position();
    const Vec3 angles = Angles();
    const Vec3 scale = Scale();
    Hierarchy::Move(*this, newParent, _scene);
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetAngles(angles);
        // A world scale of 6 under a parent scaled by 2 becomes a local 3; an axis on which the
        // parent's scale is 0 gets 0.
        SetLocalScale(newParent ? DivideOrZero(scale, newParent->Scale()) : scale);
    }
    Live().Refresh(*this);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::vector<Ref<Object>> Object::Children() const { return {_children.begin(), _children.end()}; }

void Object::SetSiblingIndex(int index) {
    RequireLive(this);
    if (_isDying) return;
    std::vector<Object*>& siblings = Hierarchy::SiblingsOf(*this);
    std::erase(siblings, this);
    // The size is taken after the erase, so it is itself a valid index meaning last: among four
    // siblings, index 9 becomes 3.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
    Live().NoteReorder();
}

Ref<Object> Object::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // Only the first child of a matching name is followed. For "Arm/Hand" with two children called
    // Arm, a Hand under the second is not found.
    const auto child = std::ranges::find(_children, path.substr(0, slash), &Object::_name);
    if (child == _children.end()) return {};
    return slash == std::string_view::npos ? Ref<Object>(*child) : (*child)->FindChild(path.substr(slash + 1));
}

// Breadth first, which is why the shallowest match wins. The queue grows while it is walked, so
// the loop uses an index; an iterator could be invalidated by the insert.
Ref<Object> Object::FindDescendant(std::string_view name) const {
    std::vector<Object*> queue = _children;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Object* object = queue[i];
        if (object->_name == name) return object;
        queue.insert(queue.end(), object->_children.begin(), object->_children.end());
    }
    return {};
}

void Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(_position, position) != position) InvalidatePose();
}

void Object::SetLocalAngles(Vec3 angles) {
    if (std::exchange(_angles, angles) != angles) InvalidatePose();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(_scale, scale) != scale) InvalidatePose();
}

void Object::SetPosition(Vec3 position) { SetLocalPosition(_parent ? _parent->ToLocal(position) : position); }

Vec3 Object::Angles() const {
    const Vec3 outer = _parent ? _parent->Angles() : Vec3();
    // Flat angles are added, so 350 under 20 gives 10. Otherwise the rotations are multiplied and
    // the angles read back from the result.
    return IsFlat(outer) && IsFlat(_angles) ? Wrapped(outer + _angles) : AnglesOf(Rotation(outer) * Rotation(_angles));
}

void Object::SetAngles(Vec3 angles) {
    const Vec3 outer = _parent ? _parent->Angles() : Vec3();
    // Under an unturned parent the angles are stored exactly as given, unwrapped. With flat
    // angles, a wanted 90 under a parent at 30 stores 60.
    if (outer == Vec3() || (IsFlat(outer) && IsFlat(angles))) {
        SetLocalAngles(angles - outer);
        return;
    }
    const Affine parent = Rotation(outer);
    const Affine wanted = Rotation(angles);
    // Multiplies the inverse of the parent's rotation by the wanted one, axis by axis.
    SetLocalAngles(AnglesOf({Unrotate(parent, wanted.x), Unrotate(parent, wanted.y), Unrotate(parent, wanted.z), {}}));
}

Vec3 Object::Scale() const { return _parent ? _parent->Scale() * _scale : _scale; }

// Undoes the transforms from the root down, and at each level the offset, then the rotation, then
// the scale. At position 10 with scale 2, the point 14 becomes 2.
Vec3 Object::ToLocal(Vec3 point) const {
    const Vec3 offset = (_parent ? _parent->ToLocal(point) : point) - _position;
    return DivideOrZero(_angles == Vec3() ? offset : Unrotate(Rotation(_angles), offset), _scale);
}

void Object::UpdatePose() const {
    const Affine local = Affine::From(_position, _angles, _scale);
    // The parent's ToWorld() refreshes stale ancestors first, so a fresh pose never sits below a
    // stale one. InvalidatePose() relies on that.
    _toWorld = _parent ? _parent->ToWorld() * local : local;
    _isPoseStale = false;
}

void Object::InvalidatePose() {
    // A stale object has only stale descendants, so the walk can stop here. Repeated moves between
    // two reads of the pose therefore cost one walk and raise Moved once.
    if (std::exchange(_isPoseStale, true)) return;
    for (Object* child : _children) child->InvalidatePose();
    if (_hookMask & kMovedHook) Hooks::Moved(*this);
}

Component& Object::Add(const TypeInfo& type) {
    RequireLive(this);
    if (!type.create) throw std::logic_error(fmt::format("tried to add the abstract component {}", type.name));
    Component& component = Live().AddComponent(*this, type);
    Live().Refresh(component);
    return component;
}

Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent) {
    RequireLive(parent.TryGet());
    Object& copy = Live().Copy(*original, parent.TryGet());
    Live().Refresh(copy);
    return &copy;
}

Ref<Object> Instantiate(Ref<Object> original, Vec3 position, Ref<Object> parent, Vec3 angles) {
    RequireLive(parent.TryGet());
    Object& copy = Live().Copy(*original, parent.TryGet());
    // The pose is set before Refresh, so the hooks that it runs already see the copy in its final
    // place.
    copy.SetPosition(position);
    copy.SetAngles(angles);
    Live().Refresh(copy);
    return &copy;
}

void Destroy(Ref<Object> object, float delay) {
    RequireLive(object.TryGet());
    if (object) Live().DestroyLater(object.GetHandle(), delay);
}

void Destroy(Ref<Component> component) {
    if (!component) return;
    RequireLive(component->Owner().TryGet());
    Live().DestroyLater(component.GetHandle(), 0);
}

void DestroyNow(Ref<Object> object) {
    RequireLive(object.TryGet());
    if (object) Live().DestroyNow({object.TryGet()});
}

void DestroyNow(Ref<Component> component) {
    if (!component) return;
    RequireLive(component->Owner().TryGet());
    Live().DestroyNow(*component);
}

}  // namespace tt
