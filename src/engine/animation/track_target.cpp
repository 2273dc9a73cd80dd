/*
 * Follows a track's object path down the scene, then picks the component field that the track
 * drives on the object found. Neither step throws by itself: what is absent shows in the result,
 * and the caller decides whether that is a mistake.
 */
#include "engine/animation/track_target.h"

#include "engine/animation/words.h"
#include "engine/core.h"

namespace tt {
namespace {

bool IsOfType(const Component& component, std::string_view name) {
    // An unknown type name simply matches nothing. Derived types match as well.
    const TypeInfo* type = TypeInfo::Find(name);
    return type && component.Reflect().IsA(*type);
}

}  // namespace

TrackPath FollowPath(Ref<Object> root, const Track& track) {
    // An empty path has no pieces and yields the root.
    for (const std::string_view name : Pieces(track.object, '/')) {
        const Ref<Object> found = root->FindDescendant(name);
        // The name is a view into the track's path, so the track must outlive the result.
        if (!found) return {root, name};
        root = found;
    }
    return {root, {}};
}

std::optional<KeyedField> FindKeyedField(Object& object, const Track& track) {
    for (Component* component : object.ComponentView()) {
        if (!track.component.empty() && !IsOfType(*component, track.component)) continue;
        const TypeInfo& type = component->Reflect();
        if (const Field* field = type.FindField(track.property)) return KeyedField{component, field};
        // A field really called "alpha" has gone first.
        if (track.property != "alpha") continue;
        for (const std::string_view name : {"color", "tint"}) {
            if (const Field* color = type.FindField(name); color && color->type->id == typeid(Color)) {
                return KeyedField{component, color, true};
            }
        }
    }
    return {};
}

}  // namespace tt
