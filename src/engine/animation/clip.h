#pragma once

#include "engine/animation/track.h"
#include "engine/content/asset.h"
#include "engine/content/reader.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tt {

/// A call that a clip makes on every component of the animated object that has the method.
struct ClipEvent {
    float time = 0;
    std::string component;  ///< Empty for all of them.
    std::string method;
    Node argument;  ///< Null, or a scalar: see its `text`.
    bool isOptional = false;

    static ClipEvent Read(float time, const Node& call);
};

struct Clip {
    std::string name;
    float length = 0;  ///< Seconds, at speed 1.
    float speed = 1;
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;  ///< In order of time.
};

struct ClipMoment {
    const Clip* clip = nullptr;
    float time = 0;
};

/// A part of a content file that its asset reads once all of its other fields are known.
struct Deferred {
    Node node;

    void Read(const Node& source, Reader& /*reader*/) { node = source; }
};

/// Clips by name: those of its bases, replaced and added to by its own. See docs/animation.md.
class ClipSet final : public Asset {
public:
    using Clips = std::map<std::string, std::shared_ptr<const Clip>, std::less<>>;

    /// A set written in place as a bare map of clips, which may also hold `base` and `defaults`.
    static Ref<ClipSet> FromMap(const Node& map, Reader& reader);

    /// Null when there is none of that name.
    const Clip* Find(std::string_view name) const;
    const Clips& All() const { return _byName; }

protected:
    void OnLoaded() override;

private:
    Clip ReadClip(const Node& entry) const;

    std::vector<Ref<ClipSet>> _base;
    Deferred _defaults;
    Deferred _clips;

    std::vector<Track> _defaultTracks;
    Clips _byName;

    TT_DESCRIBE(ClipSet, Asset, _base, _defaults, _clips)
};

/// A field for clips. Content gives the path of a ClipSet, a list of paths, or the clips themselves.
struct ClipSource {
    Ref<ClipSet> set;

    const Clip* Find(std::string_view name) const { return set ? set->Find(name) : nullptr; }
    void Read(const Node& node, Reader& reader);
};

}  // namespace tt
