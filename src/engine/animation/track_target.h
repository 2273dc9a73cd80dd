#pragma once

// What a track drives below the animated object. Binding a clip reports what it cannot find; looking ahead at what a
// clip will show does not.

#include "engine/animation/track.h"
#include "engine/scene/object.h"

#include <optional>
#include <string_view>

namespace tt {

/// How far a track's object path leads from the animated object.
struct TrackPath {
    Ref<Object> reached;       ///< The object that the track drives, or the last one found on the way.
    std::string_view missing;  ///< The name that is not below `reached`; empty when the path leads all the way.

    /// The object that the track drives, or null.
    Ref<Object> Target() const { return missing.empty() ? reached : nullptr; }
};

TrackPath FollowPath(Ref<Object> root, const Track& track);

/// A field of a component that a track keys.
struct KeyedField {
    Component* component = nullptr;
    const Field* field = nullptr;
    bool isAlpha = false;  ///< Only the alpha of `field`, a colour, is keyed.
};

/// The field of the first component on the object, of the track's type if it names one, that has the track's property;
/// for "alpha" a component's colour or tint counts too. Empty when none has it.
std::optional<KeyedField> FindKeyedField(Object& object, const Track& track);

}  // namespace tt
