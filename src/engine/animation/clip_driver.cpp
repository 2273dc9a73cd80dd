/*
 * Once a frame, each enabled driver gets the time that has passed, moves its clip on and writes
 * the pose to the objects. A subclass picks the clip through Begin, moves it with Advance and
 * writes it with Show; the pose is built on first use. Events call methods that may start another
 * clip, disable the driver or release the pose, so `_run` is counted up at each of these points
 * and compared after calls that lead outside. The checks find receivers and read arguments with
 * the same functions as playing does.
 */
#include "engine/animation/clip_driver.h"

#include "engine/animation/pose.h"
#include "engine/content/name_checks.h"
#include "engine/core.h"

#include <algorithm>

namespace tt {
namespace {

/// Sums of frame times fall a little short of the moments that content names.
constexpr float kSameTime = 1e-4f;

}  // namespace

/// Updates the enabled drivers in the order of enabling, also those that an event enables on the way.
class AnimationSystem final : public System {
public:
    void Add(ClipDriver& driver) { _drivers.push_back(&driver); }
    // Leaves a null in place of erasing, because this may be called from within Animate, whose
    // index must go on meaning the same place. Animate clears the nulls after its loop.
    void Remove(ClipDriver& driver) { std::ranges::replace(_drivers, &driver, static_cast<ClipDriver*>(nullptr)); }

    void Animate() override {
        const std::int64_t frame = Time::FrameCount();
        // By index, since an update can enable further drivers and the growing vector may move its
        // storage.
        for (std::size_t i = 0; i < _drivers.size(); ++i) {
            ClipDriver* const driver = _drivers[i];
            // A driver that is disabled and enabled again within a frame gets a new place further
            // down the list; the frame number keeps it from moving on twice.
            if (!driver || std::exchange(driver->_lastFrame, frame) == frame) continue;
            Guarded(*driver, [driver] { driver->Update(driver->_unscaled ? Time::UnscaledDelta() : Time::Delta()); });
        }
        std::erase(_drivers, nullptr);
    }

private:
    std::vector<ClipDriver*> _drivers;
};

TT_REGISTER(ClipDriver)

void ClipDriver::OwnedPose::Read(const Node& node, Reader& /*reader*/) { node.Fail("content cannot set the pose"); }

// Without this, a copy made in mid-clip would take the values of that moment for its rest values.
// When the original has no pose yet, the copy builds its own in GetPose.
void ClipDriver::OwnedPose::CopyFrom(const OwnedPose& original, const Remap& remap) {
    if (!original.pose) return;
    pose = std::make_shared<Pose>(*original.pose);
    pose->Retarget(remap);
}

void ClipDriver::OnEnable() { World::Local<AnimationSystem>().Add(*this); }

void ClipDriver::OnDisable() {
    World::Local<AnimationSystem>().Remove(*this);
    // Tells a MoveTo that is still raising events to stop when one of them disables this driver.
    ++_run;
}

Pose& ClipDriver::GetPose() {
    if (!_pose.pose) {
        // All at once, so that every rest value is taken before the game tints or turns anything in passing.
        _pose.pose = std::make_shared<Pose>(Owner(), _offsetScale);
        for (const Clip* clip : UsedClips()) {
            for (const std::string& mistake : _pose.pose->Bind(*clip)) Log::Error("{}: {}", DebugPath(), mistake);
        }
    }
    // Apart from the building above, because a pose that came through CopyFrom skips that block
    // and may still need its modifiers.
    if (!_pose.pose->HasModifiers()) {
        std::vector<Ref<PoseModifier>> modifiers = Owner()->GetAllInChildren<PoseModifier>(Inactive::Include);
        // Modifiers below a nested driver belong to that one, and must not be run by both.
        std::erase_if(modifiers, [this](const Ref<PoseModifier>& modifier) {
            return modifier->GetInParent<ClipDriver>(Inactive::Include) != this;
        });
        _pose.pose->SetModifiers(std::move(modifiers));
    }
    return *_pose.pose;
}

void ClipDriver::ReleasePose() {
    ++_run;
    _clip = nullptr;
    _overlay = {};
    // The member is emptied before Restore runs, so a hook that it sets off finds no half-restored
    // pose here, and the local pointer keeps the pose alive until the end.
    if (const std::shared_ptr<Pose> pose = std::move(_pose.pose)) pose->Restore();
}

// With `_nextEvent` at 0, an event at time 0 is still to come and fires in the first forward
// Advance. Nothing is written until the next Show. Without a pose nothing has been shown, so there
// is nothing to blend from.
void ClipDriver::Begin(const Clip* clip, float fade) {
    ++_run;
    _clip = clip;
    _overlay = {};
    _time = _played = 0;
    _nextEvent = 0;
    if (_pose.pose) _pose.pose->BeginFade(fade);
}

void ClipDriver::Show(float seconds) {
    GetPose();
    // A hook that the pose sets off may rebind this driver.
    const std::shared_ptr<Pose> pose = _pose.pose;
    // Later layers win: where both clips key the same number, the overlay's value stands. A null
    // clip in either place is passed over.
    pose->Show(std::array{ClipMoment{_clip, _time}, _overlay}, seconds);
}

void ClipDriver::Preview(const Clip& clip, float time) {
    // Scrubbing from 0.5 to 0.7 counts as 0.2 seconds for fades and modifiers; going back, or
    // changing the clip, counts as 0.
    const float passed = _clip == &clip ? std::max(time - _time, 0.0f) : 0;
    if (_clip != &clip) Begin(&clip);
    _time = time;
    Show(passed);
}

// Example: in a looping clip of length 1, a step of 0.3 from 0.9 aims at 1.2. The loop runs to 1
// with the events up to there, starts over at 0 with the target at 0.2, and the last MoveTo covers
// the rest. A long step goes round several times and misses no event.
bool ClipDriver::Advance(float seconds) {
    _played += std::abs(seconds);
    if (!_clip) return true;

    // The sign bit also gives a direction to a step of nothing: 0 times a negative speed is -0,
    // which counts as backwards.
    const bool forwards = !std::signbit(seconds);
    const float length = _clip->length;
    float target = _time + seconds;
    // A target on the end, within the tolerance, does not wrap yet, so the last moment can be
    // shown. The test of the length keeps a clip of length 0 from looping here forever.
    while (_clip->loops && length > 0 && (target > length + kSameTime || target < -kSameTime)) {
        if (!MoveTo(forwards ? length : 0, forwards)) return false;
        target += forwards ? -length : length;
        _time = forwards ? 0 : length;
        _nextEvent = forwards ? 0 : _clip->events.size();
    }
    return MoveTo(Clamp(target, 0, length), forwards);
}

// `_nextEvent` is a gap between events: those before it lie behind the present time. Going
// forwards fires the event after the gap, going backwards the one before it, and the gap moves
// first, so that an event which comes back here does not fire itself again.
bool ClipDriver::MoveTo(float time, bool forwards) {
    const unsigned run = _run;
    const std::vector<ClipEvent>& events = _clip->events;
    while (forwards ? _nextEvent < events.size() && events[_nextEvent].time <= time + kSameTime
                    : _nextEvent > 0 && events[_nextEvent - 1].time >= time - kSameTime) {
        const ClipEvent& event = events[forwards ? _nextEvent++ : --_nextEvent];
        // The gap still moves when events are off, so switching them on later does not set off old
        // ones.
        if (!_raisesEvents) continue;
        _time = event.time;
        Show(0);
        // Posing can run hooks that begin another clip; the event then belongs to a clip that has
        // been left and is dropped.
        if (run == _run) Raise(event);
        // `_time` and `_nextEvent` may already be those of a new clip, so they are not touched
        // again.
        if (run != _run) return false;
    }
    _time = time;
    return true;
}

// Gathers everything before the first call, since a called method may add or remove components
// while the view is being walked. A component name that no type has matches nothing.
std::vector<std::pair<Ref<Entity>, const Method*>> ClipDriver::ReceiversOf(const ClipEvent& event) const {
    const TypeInfo* named = event.component.empty() ? nullptr : TypeInfo::Find(event.component);
    std::vector<std::pair<Ref<Entity>, const Method*>> receivers;
    const auto consider = [&](Entity& entity) {
        // A driver's own methods have common names, so they must be asked for.
        const bool isMeant = event.component.empty() ? !entity.Reflect().IsA(ClipDriver::StaticType())
                                                     : named && entity.Reflect().IsA(*named);
        const Method* method = isMeant ? entity.Reflect().FindMethod(event.method, !event.argument.IsNull()) : nullptr;
        if (method) receivers.emplace_back(&entity, method);
    };
    for (Component* component : Owner()->ComponentView()) consider(*component);
    consider(*Owner());
    return receivers;
}

std::shared_ptr<void> ClipDriver::ReadArgument(const ClipEvent& event, const Method& method) const {
    // An argument must be there exactly when the method takes one; a mismatch in either direction
    // is an error at the argument's place in the content.
    if (event.argument.IsNull() != (method.argument == nullptr)) {
        event.argument.Fail(fmt::format("{} takes {} argument", event.method, method.argument ? "an" : "no"));
    }
    if (!method.argument) return {};
    std::shared_ptr<void> value = method.argument->make();
    Reader reader(&*Owner());
    method.argument->read(value.get(), event.argument, reader);
    return value;
}

void ClipDriver::Raise(const ClipEvent& event) {
    const auto receivers = ReceiversOf(event);
    if (receivers.empty() && !event.isOptional) {
        Log::Error("{}: {}: nothing takes the event {}", DebugPath(), event.argument.Where(), event.method);
    }
    for (const auto& receiver : receivers) {
        // An earlier receiver may have destroyed this one.
        Entity* const entity = receiver.first.TryGet();
        const Method& method = *receiver.second;
        if (entity) Guarded(*entity, [&] { method.call(*entity, ReadArgument(event, method).get()); });
    }
}

void ClipDriver::CheckEvent(const ClipEvent& event) const {
    const auto receivers = ReceiversOf(event);
    for (const auto& receiver : receivers) {
        // The value is thrown away; reading it is what brings a wrong argument to light.
        ReadArgument(event, *receiver.second);
        CheckNamedArgument(*receiver.first, *receiver.second, event.argument);
    }
    if (!receivers.empty() || event.isOptional) return;

    std::vector<std::string> valid;
    for (const Component* component : Owner()->ComponentView()) {
        for (const Method& method : component->Reflect().methods) valid.emplace_back(method.name);
    }
    event.argument.Fail(UnknownName("event method", event.method, valid));
}

void ClipDriver::CheckClip(std::string_view name, Problems& problems) const {
    const Clip* clip = FindClip(name);
    problems.Require(clip != nullptr, "there is no clip '{}'", name);
    if (!clip) return;

    // A pose of its own, used only here, so that checking leaves the driver's pose as it was.
    std::vector<std::string> mistakes = Pose(Owner(), _offsetScale).Bind(*clip);
    for (const ClipEvent& event : clip->events) {
        // Caught one event at a time, so that one mistake does not hide those after it.
        try {
            if (_raisesEvents) CheckEvent(event);
        } catch (const ContentError& error) {
            mistakes.emplace_back(error.what());
        }
    }
    for (const std::string& mistake : mistakes) problems.Require(false, "clip '{}': {}", name, mistake);
}

void ClipDriver::Check(Problems& problems) const {
    for (const Clip* clip : UsedClips()) CheckClip(clip->name, problems);
}

}  // namespace tt
