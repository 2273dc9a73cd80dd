/*
 * Plays named sounds from a table whose entries hold clips and an optional mixer group. A request
 * looks up its entry with Find, picks a clip and plays it on the component's own source, on the
 * one for random pitch or on an object made for it. One-off objects are removed after their clip,
 * while loops wait in a list for StopAllLoop. A fade of the own source borrows its volume and has
 * to give it back, at its end or in OnDisable.
 */
#include "services/audio/character_audio.h"

#include "engine/content/name_checks.h"

#include "engine/scene/missing_name.h"

namespace tt {
namespace {

/// Loop objects outlast their fade by this long.
constexpr float kLoopRemovalDelay = 0.1f;

// A generator apart from other random draws, seeded from the world's settings, so the same seed
// and the same calls give the same choices.
struct SoundStream {
    Rng rng{World::Settings().seed};
};

// The entry must have a clip, which Find ensures for its callers.
SoundClip RandomVariant(const AudioData& entry) {
    return entry.clip[SoundRandom().Range(0, static_cast<int>(entry.clip.size()))];
}

}  // namespace

TT_REGISTER(Character_Audio)

namespace {

bool KnowsSound(const Character_Audio& table, std::string_view name) { return table.Has(name); }

}  // namespace

TT_NAME_CHECK(Character_Audio, PlayNamed, "sound", KnowsSound)
TT_NAME_CHECK(Character_Audio, PlayRandomClip, "sound", KnowsSound)
TT_NAME_CHECK(Character_Audio, PlayRandomPitch, "sound", KnowsSound)
TT_NAME_CHECK(Character_Audio, PlayInstantiate, "sound", KnowsSound)
TT_NAME_CHECK(Character_Audio, PlayLoop, "sound", KnowsSound)

Rng& SoundRandom() { return World::Local<SoundStream>().rng; }

// Lowers the volume evenly from where it stands: from 0.8, after 0.5 of 2 seconds, it is 0.6. The
// source may vanish during a wait, so it is tested again on each turn. With zero seconds the loop
// is skipped and the source stops at once. The volume is left low, and a caller that goes on using
// the source must restore it.
Routine FadeToSilence(Ref<AudioSource> source, float seconds) {
    const float fullVolume = source ? source->volume : 0;
    for (float elapsed = 0; elapsed < seconds && source; elapsed += Time::Delta()) {
        source->volume = fullVolume * (1 - Clamp01(elapsed / seconds));
        co_await EndOfFrame();
    }
    if (source) source->Stop();
}

void SoundTable::Read(const Node& node, Reader& reader) {
    entries.clear();
    for (const Node& item : node.AsMap()) {
        AudioData& entry = entries.emplace_back(AudioData{.name = item.key});
        // A map fills the whole entry; any other value is read as its clips alone.
        item.IsMap() ? ReadValue(entry, item, reader) : ReadValue(entry.clip, item, reader);
    }
}

void Character_Audio::Check(Problems& problems) const {
    for (const AudioData& entry : data.entries) {
        problems.Require(entry.audioMixer != MixerGroup{} || defaultMixer != MixerGroup{},
                         "'{}' has no mixer group, so the volume settings would miss it: set defaultMixer", entry.name);
        problems.Require(!entry.clip.empty(), "the sound '{}' has no clip", entry.name);
    }
}

void Character_Audio::OnCreate() { source = Get<AudioSource>(); }

// A pooled object that is switched off in mid-fade would otherwise stay quiet for its next use.
void Character_Audio::OnDisable() {
    // The stopped routine never reaches its own clean-up, so the flag and the volume are reset
    // here. Without a fade the stored volume means nothing and is left alone.
    if (!std::exchange(isFadingOut, false)) return;
    _fade.Stop();
    if (source) source->volume = _volumeBeforeFade;
}

// Returns null, after a report that includes `asked`, for an unknown name or an entry without
// clips, so callers may index the clips of any result. Of two entries with the same name the first
// is found. The pointer leads into the table and is lost when that is read again.
const AudioData* Character_Audio::Find(std::string_view name, std::string_view asked) const {
    const auto entry = std::ranges::find(data.entries, name, &AudioData::name);
    if (entry == data.entries.end() || entry->clip.empty()) {
        ReportMissingName(*this, "sound", name, asked);
        return nullptr;
    }
    return &*entry;
}

// The same test as in Find but without the report, so that a name can be tried quietly.
bool Character_Audio::Has(std::string_view name) const {
    const auto entry = std::ranges::find(data.entries, name, &AudioData::name);
    return entry != data.entries.end() && !entry->clip.empty();
}

MixerGroup Character_Audio::GroupOf(const AudioData& entry) const {
    return entry.audioMixer == MixerGroup{} ? defaultMixer : entry.audioMixer;
}

void Character_Audio::PlayOn(Ref<AudioSource> target, const AudioData& entry, SoundClip clip) const {
    if (!target) return;
    // Set on every call, because entries with different groups share one source.
    target->group = GroupOf(entry);
    target->PlayOneShot(clip);
}

// The caller has to arrange the object's removal: PlayInstantiate does so at once, PlayLoop
// through its list.
Ref<AudioSource> Character_Audio::MakeSource(std::string objectName, const AudioData& entry) const {
    const Ref<Object> object = Object::Create(std::move(objectName));
    object->SetPosition(Position());
    const Ref<AudioSource> made = object->Add<AudioSource>();
    made->group = GroupOf(entry);
    return made;
}

void Character_Audio::Play(std::string_view name) {
    if (source && source->IsEnabled()) {
        PlayRandomClip(name);
    } else {
        PlayInstantiate(name);
    }
}

void Character_Audio::Play(std::string_view name, int clipIndex) {
    const AudioData* entry = Find(name, "Play");
    // A negative index counts as 0 and a large one wraps: index 5 with three clips gives the clip
    // at index 2.
    if (entry) PlayOn(source, *entry, entry->clip[std::max(clipIndex, 0) % entry->clip.size()]);
}

void Character_Audio::PlayRandomClip(std::string_view name) {
    if (const AudioData* entry = Find(name, "PlayRandomClip")) PlayOn(source, *entry, RandomVariant(*entry));
}

void Character_Audio::PlayRandomPitch(std::string_view name) {
    if (!randomPitchSource) {
        Play(name);
        return;
    }
    const float pitch = SoundRandom().Range(minRandomPitch, maxRandomPitch);
    // The sign is drawn separately, so limits of 0.9 and 1.1 give a pitch in that range or in its
    // negative.
    randomPitchSource->pitch = SoundRandom().Value() > 0.5f ? pitch : -pitch;
    if (const AudioData* entry = Find(name, "PlayRandomPitch"))
        PlayOn(randomPitchSource, *entry, RandomVariant(*entry));
}

void Character_Audio::PlayInstantiate(std::string_view name) {
    const AudioData* entry = Find(name, "PlayInstantiate");
    const SoundClip clip = entry ? RandomVariant(*entry) : SoundClip();
    if (!clip) return;
    const Ref<AudioSource> temporary = MakeSource("Sfx " + entry->name, *entry);
    if (source) temporary->CopySettings(*source);
    temporary->PlayOneShot(clip);
    // Removal waits for the length of the clip, as the sound would end with its object.
    Destroy(temporary->Owner(), clip.Length());
}

void Character_Audio::PlayLoop(std::string_view name) {
    const AudioData* entry = Find(name, "PlayLoop");
    if (!entry) return;
    const Ref<AudioSource> looping = MakeSource("Loop " + entry->name, *entry);
    looping->clip = RandomVariant(*entry);
    looping->loop = true;
    looping->Play();
    // Each call adds another loop, even for a name that is already playing.
    loopObjSfxAudioSourcesList.push_back(looping->Owner());
}

void Character_Audio::StopAllLoop(float delay) {
    // The list is emptied first, so a second call does not fade the same loops again.
    for (const Ref<Object>& loop : std::exchange(loopObjSfxAudioSourcesList, {})) {
        if (!loop) continue;
        const Ref<AudioSource> looping = loop->Get<AudioSource>();
        // The fade runs on the loop's own source, not on this component. With a delay of 1 second
        // the object goes after 1.1, once the fade is over.
        looping->Start(FadeToSilence(looping, delay));
        Destroy(loop, delay + kLoopRemovalDelay);
    }
}

void Character_Audio::FadeOutAudioVolume(float fadeOutTime) {
    // A second request during a fade is ignored, since it would store the lowered volume as the
    // one to restore.
    if (!isFadingOut && source) _fade = Start(FadeOutOwnSource(fadeOutTime));
}

Routine Character_Audio::FadeOutOwnSource(float seconds) {
    isFadingOut = true;
    _volumeBeforeFade = source->volume;
    co_await FadeToSilence(source, seconds);
    // The source has been stopped by now, so the restored volume waits for the next sound.
    source->volume = _volumeBeforeFade;
    isFadingOut = false;
}

SoundClip Character_Audio::GetClip(std::string_view name) const {
    const AudioData* entry = Find(name, "GetClip");
    // Takes the first clip rather than a random one, and gives an empty clip when Find has no
    // entry.
    return entry ? entry->clip.front() : SoundClip();
}

}  // namespace tt
