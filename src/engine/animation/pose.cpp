/*
 * Turns clips into numbers and writes them to the objects. Show samples the clips over the rest
 * values, blends in the fade, lets the modifiers change the result, and writes bones and then
 * switches. A number has the same index in `_rest`, `_sampled`, `_posed`, `_written` and
 * `_isKeyed`. Comparing `_posed` with `_written` tells which unkeyed numbers still have to go
 * back, so that the rest is left to the game.
 */
#include "engine/animation/pose.h"

#include "engine/core.h"

#include <algorithm>
#include <cstring>

namespace tt {

TT_REGISTER(PoseModifier)

void Pose::BeginFade(float seconds) {
    // From the numbers before the modifiers, which run again on the blended result and would
    // otherwise count twice. A fade that is cut short starts from its own mixture, without a jump.
    _fadeFrom = _sampled;
    _fadeLength = seconds;
    _fadeTime = 0;
    _isNewClip = true;
}

void Pose::Show(std::span<const ClipMoment> layers, float seconds) {
    Sample(layers);
    Fade(seconds);
    _posed = _sampled;
    // Clips steer the modifiers through their fields.
    WriteDials();
    for (const Ref<PoseModifier>& modifier : *_modifiers) {
        if (modifier && modifier->IsEnabled()) modifier->Modify(*this, seconds);
    }
    WriteBones();
    WriteSwitches();
}

void Pose::Restore() {
    // A fade of no length ends any that is running; the modifiers are left out.
    BeginFade(0);
    Sample({});
    _posed = _sampled;
    WriteDials();
    WriteBones();
    WriteSwitches();
}

void Pose::Sample(std::span<const ClipMoment> layers) {
    // Starting from rest each time brings back whatever no clip keys any more.
    _sampled = _rest;
    std::ranges::fill(_isKeyed, false);
    for (Switch& item : _switches) item.value = item.rest.get();

    for (const auto& [clip, time] : layers) {
        if (!clip) continue;
        for (const auto& [slot, timeline] : BindingsOf(*clip)) {
            if (slot.mode == Mode::Step) {
                _switches[slot.index].value = timeline->ValueAt(time);
                continue;
            }
            const Timeline::Numbers keyed = timeline->NumbersAt(time);
            for (int n = 0; n < timeline->width; ++n) {
                const float rest = _rest[slot.index + n];
                // Each mode counts from the rest value, not from the layer below. With a rest of
                // 2, a key of 3 and an offset scale of 0.5, Add gives 5, AddScaled 3.5, Multiply 6
                // and Set 3.
                _sampled[slot.index + n] = slot.mode == Mode::Add         ? rest + keyed[n]
                                           : slot.mode == Mode::AddScaled ? rest + keyed[n] * _offsetScale
                                           : slot.mode == Mode::Multiply  ? rest * keyed[n]
                                                                          : keyed[n];
                _isKeyed[slot.index + n] = true;
            }
        }
    }
}

void Pose::Fade(float seconds) {
    _fadeTime += seconds;
    // Also keeps a length of 0 from reaching the division below.
    if (_fadeTime >= _fadeLength) return;
    if (_isNewClip) {
        // After a somersault, take the short way round.
        for (const Bone& bone : _bones) {
            const int angle = bone.first + kAngle;
            // Whole turns are taken off: from 350 to 10 the start becomes -10, a way of 20 degrees
            // and not 340.
            _fadeFrom[angle] -= 360 * Round((_fadeFrom[angle] - _sampled[angle]) / 360);
        }
    }
    // Fastest at first, so that a press shows at once.
    const float left = 1 - _fadeTime / _fadeLength;
    // Halfway through, a quarter of the old pose is left.
    const float weight = left * left;
    for (std::size_t i = 0; i < _sampled.size(); ++i) _sampled[i] += (_fadeFrom[i] - _sampled[i]) * weight;
}

unsigned Pose::DueNumbers(int first, int width) const {
    const char* const isKeyed = &_isKeyed[first];
    const float* const posed = &_posed[first];
    const float* const written = &_written[first];
    unsigned due = 0;
    for (int n = 0; n < width; ++n) {
        // A keyed number is due even when unchanged, since the game may have moved the object. An
        // unkeyed one is due until its last value has been written, and then released.
        if (isKeyed[n] || posed[n] != written[n]) due |= 1U << n;
    }
    return due;
}

bool Pose::Merge(float* live, int first, unsigned due) {
    bool hasChanged = false;
    for (int n = 0; due >> n != 0; ++n) {
        if ((due >> n & 1) == 0) continue;
        const int i = first + n;
        hasChanged |= live[n] != _posed[i];
        // `_written` is brought up to date even where the live value was right already, or the
        // number would stay due.
        live[n] = _written[i] = _posed[i];
    }
    return hasChanged;
}

void Pose::WriteDials() {
    for (const Dial& dial : _dials) {
        const unsigned due = DueNumbers(dial.first, dial.width);
        if (due == 0) continue;
        Entity* const owner = dial.property.owner.TryGet();
        if (!owner) continue;
        Timeline::Numbers live{};
        std::memcpy(live.data(), dial.property.field->access(owner), dial.width * sizeof(float));
        if (!Merge(live.data(), dial.first, due)) continue;

        const auto write = [&dial](const auto& value) { dial.property.Write(&value); };
        switch (dial.width) {
            case 1: write(live[0]); break;
            case 2: write(Vec2(live[0], live[1])); break;
            case 3: write(Vec3(live[0], live[1], live[2])); break;
            default: write(Color{live[0], live[1], live[2], live[3]});
        }
    }
}

void Pose::WriteBones() {
    for (const Bone& bone : _bones) {
        // A bone that is neither keyed nor moved since it was written leaves its object untouched.
        const unsigned due = DueNumbers(bone.first, kBoneWidth);
        if (due == 0) continue;
        Object* const object = bone.object.TryGet();
        if (!object) continue;
        // Moves one part's bits down to 0: the angle at bit 5 becomes bit 2 of the three angles.
        const auto part = [&](Part first, int width) { return due >> first & ((1U << width) - 1); };
        if (Vec3 at = object->LocalPosition(); Merge(&at.x, bone.first + kX, part(kX, 3))) {
            object->SetLocalPosition(at);
        }
        if (Vec3 turn = object->LocalAngles(); Merge(&turn.x, bone.first + kAngleX, part(kAngleX, 3))) {
            object->SetLocalAngles(turn);
        }
        if (Vec3 scale = object->LocalScale(); Merge(&scale.x, bone.first + kScaleX, part(kScaleX, 2))) {
            object->SetLocalScale(scale);
        }
    }
}

void Pose::WriteSwitches() {
    // Cleared before any hook runs, so that a BeginFade called from one keeps its mark for the
    // next Show.
    const bool isNewClip = std::exchange(_isNewClip, false);
    // By index, and last of all: switching an object on runs hooks, which may come back to this pose.
    for (std::size_t i = 0; i < _switches.size(); ++i) {
        Switch& item = _switches[i];
        // Values are compared by address. A new clip writes again what is not at rest, even if it
        // was written before.
        if (item.value == item.written && !(isNewClip && item.value != item.rest.get())) continue;
        item.written = item.value;
        // Works on a copy of the property, as a hook may add switches and move the vector; `item`
        // is not used after this.
        if (const Property property = item.property; property.owner) property.Write(item.value);
    }
}

void Pose::Property::Write(const void* value) const {
    if (setter) {
        setter->call(*owner, value);
    } else {
        field->type->copy(field->access(&*owner), value, {});
    }
}

}  // namespace tt
