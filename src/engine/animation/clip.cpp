/*
 * Reads sets of clips, each made of tracks, timed events and a few settings. A set starts with the
 * clips and default tracks of its bases, then adds its own defaults, and then reads its clips in
 * order, so a clip can build on anything read before it. Tracks are replaced by address and clips
 * by name, which is how later entries override inherited ones. A clip's length and the period of
 * its tracks are settled last, as they depend on all the rest.
 */
#include "engine/animation/clip.h"

#include "engine/animation/words.h"
#include "engine/content/library.h"
#include "engine/core.h"

#include <algorithm>

namespace tt {
namespace {

/// A clip's keys name tracks when they hold a dot, and settings otherwise.
bool IsTrack(const Node& entry) { return entry.key.find('.') != std::string::npos; }

// Keeps at most one track for an address. The replacement moves to the end of the list.
void PutTrack(std::vector<Track>& tracks, const Track& track) {
    std::erase_if(tracks, [&](const Track& other) { return other.address == track.address; });
    tracks.push_back(track);
}

void ReadLikeness(Track& track, const Node& entry, const std::vector<Track>& earlier) {
    entry.AllowOnly({"like", "delay", "gain"});
    std::string address = entry.Require("like").AsText();
    // Addresses are compared without question marks, so one in the text of `like` does not prevent
    // a match.
    std::erase(address, '?');
    // The earlier tracks include those inherited from the defaults or from another clip, not just
    // the ones written above in the same map.
    const auto original = std::ranges::find(earlier, address, &Track::address);
    if (original == earlier.end()) track.Fail(fmt::format("there is no earlier track '{}'", address));
    const Node* delay = entry.Find("delay");
    const Node* gain = entry.Find("gain");
    track.CopyKeys(*original, delay ? delay->AsFloat() : 0, gain ? gain->AsFloat() : 1);
}

/// "foot, far-foot.plant" is a track for each of the objects; a null value removes it.
void ReadTracks(std::vector<Track>& tracks, const Node& entry, Ease ease) {
    // Clip entries are sorted out beforehand by ReadClip, but the entries of `defaults` come here
    // untested.
    if (!IsTrack(entry)) entry.Fail(fmt::format("'{}' is not of the form object.property", entry.key));
    const std::string_view key = entry.key;
    // The first dot divides the key, so the property may contain more of them: "foot.a.b" is the
    // property "a.b" of foot.
    const std::size_t dot = key.find('.');
    std::vector<std::string_view> names = Pieces(key.substr(0, dot), ',');
    // A key that starts with the dot names no object. It still makes one track, with an empty
    // name.
    if (names.empty()) names.emplace_back();

    for (const std::string_view name : names) {
        Track track(name, key.substr(dot + 1), entry);
        if (entry.IsNull()) {
            std::erase_if(tracks, [&](const Track& other) { return other.address == track.address; });
            continue;
        }
        if (entry.IsMap() && entry.Find("like")) {
            ReadLikeness(track, entry, tracks);
        } else {
            track.ReadKeys(entry, ease);
        }
        PutTrack(tracks, track);
    }
}

std::vector<ClipEvent> ReadEvents(const Node& map) {
    std::vector<ClipEvent> events;
    for (const Node& entry : map.AsMap()) {
        const float time = ScalarAt(entry, entry.key).AsFloat();
        if (time < 0) entry.Fail("an event cannot come before the clip starts");
        for (const Node& call : OneOrMany(entry)) events.push_back(ClipEvent::Read(time, call));
    }
    // Events at the same time keep their written order. SettleLength relies on the sorting when it
    // takes the last event for the latest.
    std::ranges::stable_sort(events, {}, &ClipEvent::time);
    return events;
}

void ReadSetting(Clip& clip, const Node& entry) {
    // ReadClip deals with `like`, `length` and `ease` itself. They are listed here so that they
    // are not rejected as unknown.
    static const std::vector<std::string> kSettings{"like", "length", "loop", "speed", "ease", "events"};
    if (entry.key == "loop") clip.loops = entry.AsBool();
    if (entry.key == "speed") clip.speed = entry.AsFloat();
    if (entry.key == "events") clip.events = ReadEvents(entry);
    if (!std::ranges::count(kSettings, entry.key)) entry.Fail(UnknownName("setting", entry.key, kSettings));
}

// Must follow all tracks and settings, since `loop`, the events and the keys may stand in any
// order in the map.
void SettleLength(Clip& clip, const Node* given) {
    const float lastEvent = clip.events.empty() ? 0 : clip.events.back().time;
    if (given) {
        clip.length = given->AsFloat();
        if (clip.length < lastEvent) given->Fail("the clip ends before its last event");
    } else {
        // A length copied through `like` is the starting point, so without a given length the clip
        // can grow but not shrink.
        clip.length = std::max(clip.length, lastEvent);
        for (const Track& track : clip.tracks) {
            // A delay prolongs only a clip that plays once: with the last key at 0.5 and a delay
            // of 0.2 it needs 0.7 seconds, but 0.5 if it loops.
            clip.length = std::max(clip.length, track.LastKeyTime() + (clip.loops ? 0 : track.Delay()));
        }
    }
    for (Track& track : clip.tracks) track.SetPeriod(clip.loops ? clip.length : 0);
}

}  // namespace

TT_REGISTER(ClipSet)

ClipEvent ClipEvent::Read(float time, const Node& call) {
    const std::string_view text = Trimmed(call.AsText());
    std::string_view name = text.substr(0, text.find(' '));
    // "Body.hit 3" splits into the component Body, the method hit and the argument 3. The argument
    // is cut off by the length of the whole first word, so the optional mark may be taken from the
    // name only afterwards.
    ClipEvent event{.time = time, .argument = ScalarAt(call, Trimmed(text.substr(name.size())))};
    if (event.argument.text.empty()) event.argument.kind = Node::Kind::Null;

    event.isOptional = TakeOptionalMark(name);
    const std::vector<std::string_view> parts = Pieces(name, '.');
    if (parts.empty() || parts.size() > 2) call.Fail("expected Method or Component.Method, then the argument");
    if (parts.size() == 2) event.component = parts.front();
    event.method = parts.back();
    return event;
}

// Builds a set from a map inside another asset, where "base" and "defaults" are reserved and every
// other key is a clip. The set's fields are filled by hand, so OnLoaded is called by hand as well.
Ref<ClipSet> ClipSet::FromMap(const Node& map, Reader& reader) {
    const Ref<ClipSet> set = Content::Make<ClipSet>();
    set->_clips.node.kind = Node::Kind::Map;
    for (const Node& entry : map.AsMap()) {
        if (entry.key == "base") {
            ReadValue(set->_base, entry, reader);
        } else if (entry.key == "defaults") {
            set->_defaults.node = entry;
        } else {
            set->_clips.node.items.push_back(entry);
        }
    }
    set->OnLoaded();
    return set;
}

const Clip* ClipSet::Find(std::string_view name) const {
    const auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : found->second.get();
}

void ClipSet::OnLoaded() {
    for (const Ref<ClipSet>& base : _base) {
        if (!base || base == this) continue;
        // Clips are shared with the base rather than copied. Where two bases have a clip of the
        // same name, the later base wins.
        for (const auto& [name, clip] : base->_byName) _byName[name] = clip;
        for (const Track& track : base->_defaultTracks) PutTrack(_defaultTracks, track);
    }
    const Node defaults = std::exchange(_defaults.node, {});
    for (const Node& entry : defaults.AsMap()) ReadTracks(_defaultTracks, entry, Ease::smooth);

    const Node clips = std::exchange(_clips.node, {});
    for (const Node& entry : clips.AsMap()) {
        // Each clip is read on its own, so that a mistake in one need not cost the others. The
        // right side is evaluated before the map is touched, so a failed clip leaves no empty
        // entry behind.
        LoggingMistakes([&] { _byName[entry.key] = std::make_shared<const Clip>(ReadClip(entry)); });
    }
}

Clip ClipSet::ReadClip(const Node& entry) const {
    Clip clip{.tracks = _defaultTracks};
    if (const Node* like = entry.IsScalar() ? &entry : entry.Find("like")) {
        const Clip* original = Find(like->AsText());
        if (!original) like->Fail(fmt::format("there is no clip '{}' above this one or in a base", like->text));
        // The copy replaces the default tracks too. As the new clip is not stored yet, a clip may
        // name itself here and extend the one of that name from a base.
        clip = *original;
    }
    clip.name = entry.key;
    if (entry.IsScalar()) return clip;

    Ease ease = Ease::smooth;
    Reader reader;
    // Looked up ahead of the loop so that it applies to every track, wherever it stands in the
    // map.
    if (const Node* given = entry.Find("ease")) ReadValue(ease, *given, reader);
    for (const Node& item : entry.AsMap()) {
        if (IsTrack(item)) {
            ReadTracks(clip.tracks, item, ease);
        } else {
            ReadSetting(clip, item);
        }
    }
    SettleLength(clip, entry.Find("length"));
    return clip;
}

void ClipSource::Read(const Node& node, Reader& reader) {
    if (node.IsList()) {
        // A bare list is taken as the bases of a new set without clips of its own, by wrapping it
        // in a map under the key FromMap expects.
        Node bases{.kind = Node::Kind::Map, .items = {node}};
        bases.items.front().key = "base";
        set = ClipSet::FromMap(bases, reader);
    } else if (node.IsMap()) {
        set = ClipSet::FromMap(node, reader);
    } else {
        ReadValue(set, node, reader);
    }
}

}  // namespace tt
