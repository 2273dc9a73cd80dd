#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace tt {

class Pose;

/// A component that adjusts the pose of the nearest animator at or above it, after the clips have had their say.
class PoseModifier : public Component {
public:
    /// Claims the bones that it needs, before the first Modify.
    virtual void Bind(Pose& pose) = 0;
    /// `seconds` is 0 when the pose is only being looked at again.
    virtual void Modify(Pose& pose, float seconds) = 0;

    TT_DESCRIBE(PoseModifier, Component)
};

/// The properties that one animator drives, with their rest values. A property is written while a clip keys it and
/// until it is back at rest; at other times it is left to the game.
class Pose {
public:
    /// The numbers of a bone, which is any object whose local pose is driven.
    enum Part { kX, kY, kZ, kAngleX, kAngleY, kAngle, kScaleX, kScaleY, kBoneWidth };

    Pose(Ref<Object> root, float offsetScale) : _root(root), _offsetScale(offsetScale) {}

    /// Finds the targets of a clip's tracks, and returns what is wrong with them. Changes no object.
    std::vector<std::string> Bind(const Clip& clip);
    void SetModifiers(std::vector<Ref<PoseModifier>> modifiers);
    bool HasModifiers() const { return _modifiers.has_value(); }
    /// Turns a copy of a pose into the pose of the copied objects.
    void Retarget(const Remap& remap);

    /// The next clip takes over from the present pose in that time.
    void BeginFade(float seconds);
    /// Poses the objects for the clips, each laid over the ones before. `seconds` have passed since the last time.
    void Show(std::span<const ClipMoment> layers, float seconds);
    /// Puts everything back to rest at once.
    void Restore();

    // For modifiers. A bone is the index of its first number.

    int BoneOf(Object& object);
    float Rest(int bone, Part part) const { return _rest[bone + part]; }
    float& Posed(int bone, Part part) { return _posed[bone + part]; }
    const Object& Root() const { return *_root; }
    float OffsetScale() const { return _offsetScale; }

private:
    /// How a track's numbers combine with the rest values.
    enum class Mode { Set, Add, AddScaled, Multiply, Step };

    struct Slot {
        int index = 0;  ///< Into the numbers, or into `_switches`.
        Mode mode = Mode::Set;
        const ValueType* type = nullptr;
    };

    struct Binding {
        Slot slot;
        const Timeline* timeline;
    };

    struct Bone {
        Ref<Object> object;
        int first;
    };

    /// A described field, or with none an object's activity. It is written through its Set method if it has one.
    struct Property {
        Ref<Entity> owner;
        const Field* field = nullptr;
        const Method* setter = nullptr;

        void Write(const void* value) const;
    };

    struct Dial {
        Property property;
        int first;
        int width;
    };

    /// A property whose values do not blend.
    struct Switch {
        Property property;
        std::shared_ptr<void> rest;
        const void* value;
        const void* written;
    };

    std::optional<Slot> Resolve(const Track& track);
    std::optional<Slot> ResolveField(const Track& track, Object& object);
    Slot SlotOf(Entity& owner, const Field* field);
    int AddNumbers(std::span<const float> rest);
    std::span<const Binding> BindingsOf(const Clip& clip);

    void Sample(std::span<const ClipMoment> layers);
    void Fade(float seconds);
    /// A bit for each of these numbers that is keyed, or has changed since it was written.
    unsigned DueNumbers(int first, int width) const;
    /// Copies the numbers from `first` on whose bits are set in `due` into `live`. False if that changed nothing.
    bool Merge(float* live, int first, unsigned due);
    void WriteDials();
    void WriteBones();
    void WriteSwitches();

    Ref<Object> _root;
    float _offsetScale;
    std::unordered_map<std::string_view, std::optional<Slot>> _slots;  ///< By track address.
    /// Shared with copies: bindings name numbers by index, not objects.
    std::unordered_map<const Clip*, std::shared_ptr<const std::vector<Binding>>> _bindings;
    /// Those of the clip that was sampled last, which most frames sample again.
    const Clip* _lastClip = nullptr;
    std::span<const Binding> _lastBindings;
    std::vector<Bone> _bones;
    std::vector<Dial> _dials;
    std::vector<Switch> _switches;
    std::optional<std::vector<Ref<PoseModifier>>> _modifiers;

    std::vector<float> _rest;
    std::vector<float> _sampled;  ///< From the clips and the fade.
    std::vector<float> _posed;    ///< After the modifiers.
    std::vector<float> _written;
    std::vector<char> _isKeyed;

    std::vector<float> _fadeFrom;
    float _fadeLength = 0;
    float _fadeTime = 0;
    bool _isNewClip = false;
};

}  // namespace tt
