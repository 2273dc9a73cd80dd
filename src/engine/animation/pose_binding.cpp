// How a Pose finds what its tracks drive.

#include "engine/animation/pose.h"
#include "engine/animation/track_target.h"
#include "engine/core.h"

#include <algorithm>
#include <cstring>

namespace tt {
namespace {

// Depth first, each child ahead of its own children and without the object itself. The names serve
// as suggestions in an error message.
void CollectNames(const Object& object, std::vector<std::string>& names) {
    for (const Object* child : object.ChildView()) {
        names.push_back(child->Name());
        CollectNames(*child, names);
    }
}

// A path that breaks off gives null for an optional track. For any other, Fail throws, so nothing
// is returned after it. The suggestions start at the last object reached, because that is where
// the search for the missing name stopped.
Ref<Object> FindTarget(Ref<Object> root, const Track& track) {
    const TrackPath path = FollowPath(root, track);
    if (path.missing.empty() || track.isOptional) return path.Target();
    std::vector<std::string> valid;
    CollectNames(*path.reached, valid);
    track.Fail(UnknownName("object", path.missing, valid));
}

// The setter of "volume" would be "SetVolume": index 3 is the first letter after "Set". A method
// of that name counts only if its argument has exactly the field's type; otherwise the result is
// null.
const Method* SetterOf(const TypeInfo& type, const Field& field) {
    std::string name = fmt::format("Set{}", field.name);
    name[3] = static_cast<char>(std::toupper(name[3]));
    const Method* method = type.FindMethod(name, true);
    return method && method->argument && method->argument->id == field.type->id ? method : nullptr;
}

}  // namespace

// Mistakes are reported once: a second call for the same clip returns an empty list, even if the
// first one found some. The clip is known by its address.
std::vector<std::string> Pose::Bind(const Clip& clip) {
    std::vector<std::string> mistakes;
    if (_bindings.contains(&clip)) return mistakes;

    std::vector<Binding> bindings;
    bindings.reserve(clip.tracks.size());
    for (const Track& track : clip.tracks) {
        try {
            // Slots are shared between clips by address. An empty slot records that an optional
            // track found nothing; a required track with that address resolves again, so that it
            // fails with a proper message.
            auto known = _slots.find(track.address);
            if (known == _slots.end() || (!known->second && !track.isOptional)) {
                known = _slots.insert_or_assign(track.address, Resolve(track)).first;
            }
            // As throws when the keys do not fit the type, and the catch is inside the loop, so
            // one bad track leaves the others bound. The binding points at a timeline that the
            // track owns, so the track must stay alive and its SetPeriod, which clears the
            // timelines, must come earlier.
            if (known->second) bindings.push_back({*known->second, &track.As(*known->second->type)});
        } catch (const ContentError& error) {
            mistakes.emplace_back(error.what());
        }
    }
    // Stored even when there were mistakes: BindingsOf relies on finding an entry after Bind.
    _bindings.emplace(&clip, std::make_shared<const std::vector<Binding>>(std::move(bindings)));
    return mistakes;
}

// Remembers the last clip, so that asking for the same one again skips the lookup. A clip that was
// not bound ahead is bound here, and its mistakes go to the log instead of to a caller.
std::span<const Pose::Binding> Pose::BindingsOf(const Clip& clip) {
    if (&clip == _lastClip) return _lastBindings;
    auto known = _bindings.find(&clip);
    if (known == _bindings.end()) {
        for (const std::string& mistake : Bind(clip)) Log::Error("{}: {}", _root->DebugPath(), mistake);
        known = _bindings.find(&clip);
    }
    _lastClip = &clip;
    _lastBindings = *known->second;
    return _lastBindings;
}

void Pose::SetModifiers(std::vector<Ref<PoseModifier>> modifiers) {
    _modifiers = std::move(modifiers);
    // Runs after the list is stored, so a modifier's Bind meets a pose that already holds all of
    // them.
    for (const Ref<PoseModifier>& modifier : *_modifiers) modifier->Bind(*this);
}

// Swaps the objects in place and leaves all indexes alone, so slots and bindings made earlier
// still hold. Modifiers are dropped, not remapped, and have to be set again.
void Pose::Retarget(const Remap& remap) {
    _root = remap(_root);
    for (Bone& bone : _bones) bone.object = remap(bone.object);
    for (Dial& dial : _dials) dial.property.owner = remap(dial.property.owner);
    for (Switch& item : _switches) item.property.owner = remap(item.property.owner);
    _modifiers.reset();
}

// Without a component name, "active" and the bone properties win over a component's field of the
// same name; naming the component reaches that field. An empty result is for optional tracks;
// others throw.
std::optional<Pose::Slot> Pose::Resolve(const Track& track) {
    struct BoneProperty {
        std::string_view name;
        Part part;
        Mode mode;
        const ValueType& type;
    };
    // The type decides how the keys are read and how many numbers they drive: "offset" starts at
    // kX like "x", but as a Vec2 it covers y too. "position" drives the same numbers as "offset"
    // in another mode.
    static const BoneProperty kBoneProperties[] = {
        {"angle", kAngle, Mode::Add, ValueTypeOf<float>()},
        {"angleX", kAngleX, Mode::Add, ValueTypeOf<float>()},
        {"angleY", kAngleY, Mode::Add, ValueTypeOf<float>()},
        {"offset", kX, Mode::AddScaled, ValueTypeOf<Vec2>()},
        {"x", kX, Mode::AddScaled, ValueTypeOf<float>()},
        {"y", kY, Mode::AddScaled, ValueTypeOf<float>()},
        {"z", kZ, Mode::AddScaled, ValueTypeOf<float>()},
        {"position", kX, Mode::Set, ValueTypeOf<Vec2>()},
        {"scale", kScaleX, Mode::Multiply, ValueTypeOf<Vec2>()},
        {"scaleX", kScaleX, Mode::Multiply, ValueTypeOf<float>()},
        {"scaleY", kScaleY, Mode::Multiply, ValueTypeOf<float>()},
    };

    const Ref<Object> object = FindTarget(_root, track);
    // Null can only come from an optional track here.
    if (!object) return {};
    if (track.component.empty()) {
        if (track.property == "active") return SlotOf(*object, nullptr);
        for (const BoneProperty& known : kBoneProperties) {
            if (known.name == track.property) return Slot{BoneOf(*object) + known.part, known.mode, &known.type};
        }
    }
    // For an optional track this returns the empty slot too, which keeps it away from the Fail
    // below.
    if (const std::optional<Slot> slot = ResolveField(track, *object); slot || track.isOptional) return slot;

    std::vector<std::string> valid{"active"};
    for (const BoneProperty& known : kBoneProperties) valid.emplace_back(known.name);
    for (const Component* component : object->ComponentView()) {
        const TypeInfo& type = component->Reflect();
        const std::string prefix = track.component.empty() ? "" : fmt::format("{}.", type.name);
        for (const Field& field : type.fields) valid.push_back(prefix + std::string(field.name));
    }
    // Cuts the object and its dot off the address: "arm/hand.Sprite.color" with the object
    // "arm/hand" of 8 characters leaves "Sprite.color" from index 9. For the animated object
    // itself the address starts with the dot, and 1 character goes.
    track.Fail(UnknownName("property", track.address.substr(track.object.size() + 1), valid));
}

std::optional<Pose::Slot> Pose::ResolveField(const Track& track, Object& object) {
    constexpr int kAlphaChannel = 3;
    const std::optional<KeyedField> keyed = FindKeyedField(object, track);
    if (!keyed) return {};
    const Slot slot = SlotOf(*keyed->component, keyed->field);
    // Alpha is the fourth number of the colour's own dial. If the colour begins at 20, its alpha
    // is slot 23, read as a single float, and a track on the whole colour shares that number.
    return keyed->isAlpha ? Slot{slot.index + kAlphaChannel, Mode::Set, &ValueTypeOf<float>()} : slot;
}

// Returns the index of the object's first number. All bone properties of one object share one
// bone, added on first use. Its rest pose is whatever the object's local transform holds at that
// moment, so bind before anything is animated.
int Pose::BoneOf(Object& object) {
    for (const Bone& bone : _bones) {
        if (bone.object == &object) return bone.first;
    }
    const Vec3 at = object.LocalPosition();
    const Vec3 angles = object.LocalAngles();
    const Vec3 scale = object.LocalScale();
    // The parts in Resolve are offsets into this order, so the two must change together.
    const std::array<float, kBoneWidth> rest{at.x, at.y, at.z, angles.x, angles.y, angles.z, scale.x, scale.y};
    return _bones.emplace_back(Bone{&object, AddNumbers(rest)}).first;
}

// One owner and field always lead to the same slot, however many tracks drive them. A null field
// stands for the active state of an object. The index counts numbers for a dial, but entries of
// _switches for Mode::Step.
Pose::Slot Pose::SlotOf(Entity& owner, const Field* field) {
    const ValueType& type = field ? *field->type : ValueTypeOf<bool>();
    const auto isThis = [&](const auto& item) { return item.property.owner == &owner && item.property.field == field; };
    if (const auto dial = std::ranges::find_if(_dials, isThis); dial != _dials.end()) {
        return {dial->first, Mode::Set, &type};
    }
    if (const auto item = std::ranges::find_if(_switches, isThis); item != _switches.end()) {
        return {static_cast<int>(item - _switches.begin()), Mode::Step, &type};
    }

    const Property property{&owner, field,
                            field ? SetterOf(owner.Reflect(), *field) : owner.Reflect().FindMethod("SetActive", true)};
    if (const int width = Track::WidthOf(type); width > 0) {
        Timeline::Numbers rest{};
        // The field is not null here, since a null one has type bool, which has no width. The copy
        // needs a value that is nothing but consecutive floats.
        std::memcpy(rest.data(), field->access(&owner), width * sizeof(float));
        _dials.push_back({property, AddNumbers(std::span(rest).first(width)), width});
        return {_dials.back().first, Mode::Set, &type};
    }

    const std::shared_ptr<void> rest = type.make();
    // The cast holds only without a field, when the owner is an Object.
    const bool isActive = !field && static_cast<Object&>(owner).IsActiveSelf();
    type.copy(rest.get(), field ? field->access(&owner) : &isActive, {});
    // Both raw pointers start at the rest value, which the shared pointer before them keeps alive.
    _switches.push_back({property, rest, rest.get(), rest.get()});
    return {static_cast<int>(_switches.size()) - 1, Mode::Step, &type};
}

// The five arrays and _isKeyed grow in step, so that one index serves them all. With 8 numbers
// present, adding 4 returns 8, and the next call returns 12. The span must not view one of these
// arrays, because inserting may move their storage.
int Pose::AddNumbers(std::span<const float> rest) {
    const int first = static_cast<int>(_rest.size());
    for (std::vector<float>* numbers : {&_rest, &_sampled, &_posed, &_written, &_fadeFrom}) {
        numbers->insert(numbers->end(), rest.begin(), rest.end());
    }
    _isKeyed.resize(_rest.size());
    return first;
}

}  // namespace tt
