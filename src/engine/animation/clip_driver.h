#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <vector>

namespace tt {

class Pose;

/// What Animator and ClipPlayer share: playing one clip at a time on the objects at and below their own.
/// Every event that is crossed fires once, in order, with the objects posed for its moment.
class ClipDriver : public Component {
public:
    static constexpr bool kWakesFirst = true;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    /// An unscaled one runs on real time.
    bool IsUnscaled() const { return _unscaled; }
    void SetUnscaled(bool unscaled) { _unscaled = unscaled; }
    /// For a copy that is only there to be looked at.
    void SetRaisesEvents(bool raises) { _raisesEvents = raises; }

    /// Moves on by that much time now. The engine calls this once a frame, after the routines.
    virtual void Update(float seconds) = 0;

    /// These work on a template too. FindClip gives null for an unknown name.
    virtual const Clip* FindClip(std::string_view name) const { return _clips.Find(name); }
    virtual std::vector<const Clip*> UsedClips() const = 0;
    /// Reports a clip that is missing, a track without a target, and an event that no component takes.
    void CheckClip(std::string_view name, Problems& problems) const;
    void Check(Problems& problems) const override;

    /// Poses the objects for one moment of a clip, without events. For tools.
    void Preview(const Clip& clip, float time);

protected:
    /// A copy of a live object inherits the original's knowledge of the rest pose.
    struct OwnedPose {
        void Read(const Node& node, Reader& reader);
        void CopyFrom(const OwnedPose& original, const Remap& remap);

        std::shared_ptr<Pose> pose;
    };

    void OnEnable() override;
    void OnDisable() override;

    /// Starts a clip, or with null the rest pose, and blends to it from the present pose.
    void Begin(const Clip* clip, float fade = 0);
    /// Plays that many seconds of the clip, backwards when negative. False if an event has cut it short.
    bool Advance(float seconds);
    /// Writes the pose to the objects. `seconds` have passed since the last time.
    void Show(float seconds);
    /// Puts the objects back to rest and forgets them.
    void ReleasePose();

    const Clip* CurrentClip() const { return _clip; }
    /// Seconds of the clip played since it began, through all loops.
    float Played() const { return _played; }

    ClipSource _clips;
    ClipMoment _overlay;  ///< A second clip, laid over the first.

private:
    friend class AnimationSystem;

    Pose& GetPose();
    /// Goes to a time within the clip. False if an event has cut it short.
    bool MoveTo(float time, bool forwards);
    void Raise(const ClipEvent& event);
    /// The entities that take the event, each with its method.
    std::vector<std::pair<Ref<Entity>, const Method*>> ReceiversOf(const ClipEvent& event) const;
    std::shared_ptr<void> ReadArgument(const ClipEvent& event, const Method& method) const;
    /// Throws a ContentError.
    void CheckEvent(const ClipEvent& event) const;

    float _speed = 1;
    bool _unscaled = false;
    bool _raisesEvents = true;
    float _offsetScale = 1;  ///< Multiplies the offsets in clips, so that one clip fits rigs of any size.
    OwnedPose _pose;

    const Clip* _clip = nullptr;
    float _time = 0;
    float _played = 0;
    std::size_t _nextEvent = 0;
    unsigned _run = 0;  ///< Changes whenever the clip is left.
    std::int64_t _lastFrame = -1;

    TT_DESCRIBE(ClipDriver, Component, _clips, _speed, _unscaled, _raisesEvents, _offsetScale, _pose, SetSpeed)
};

}  // namespace tt
