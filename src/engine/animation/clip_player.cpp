/*
 * Plays one named clip at a time: Play begins it, and each Update advances it, raising its events
 * on the way, and then writes the pose. `_isPlaying` changes together with the clip, so while it
 * is set there is a current clip to dereference.
 */
#include "engine/animation/clip_player.h"

#include "engine/content/name_checks.h"

#include "engine/core.h"

namespace tt {

TT_REGISTER(ClipPlayer)

namespace {

bool KnowsClip(const ClipPlayer& player, std::string_view name) { return player.FindClip(name) != nullptr; }

}  // namespace

TT_NAME_CHECK(ClipPlayer, Play, "clip", KnowsClip)

void ClipPlayer::Play(std::string_view clip) {
    const Clip* found = FindClip(clip);
    if (!found) {
        Log::Error("{}: there is no clip '{}'", DebugPath(), clip);
        return;
    }
    Begin(found);
    _isPlaying = true;
}

void ClipPlayer::Stop() {
    Begin(nullptr);
    _isPlaying = false;
}

void ClipPlayer::Update(float seconds) {
    if (!_isPlaying) return;
    const Clip& clip = *CurrentClip();
    // False means that an event called Play or Stop. After Play the flag is set and the new clip
    // is shown at its start; after Stop nothing more is written.
    if (Advance(seconds * Speed() * clip.speed)) {
        // When a clip ends here the Show below still runs, so its last moment reaches the objects.
        _isPlaying = clip.loops || Played() < clip.length;
    } else if (!_isPlaying) {
        return;
    }
    Show(seconds);
}

std::vector<const Clip*> ClipPlayer::UsedClips() const {
    std::vector<const Clip*> clips;
    if (!_clips.set) return clips;
    for (const auto& [name, clip] : _clips.set->All()) clips.push_back(clip.get());
    return clips;
}

void ClipPlayer::Check(Problems& problems) const {
    ClipDriver::Check(problems);
    problems.Require(_play.empty() || FindClip(_play), "there is no clip '{}'", _play);
}

void ClipPlayer::OnEnable() {
    ClipDriver::OnEnable();
    // Does not start over a clip that is already playing.
    if (!_play.empty() && !_isPlaying) Play(_play);
}

void ClipPlayer::OnDisable() {
    ClipDriver::OnDisable();
    // Drops the clip but writes nothing, so the objects stay as they were last posed.
    Stop();
}

}  // namespace tt
