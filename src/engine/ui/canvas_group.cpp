/*
 * Applies a group's fade and touch setting to the surroundings, and looks up the tree for groups
 * that forbid interaction.
 */
#include "engine/ui/canvas_group.h"

#include "engine/content/register.h"
#include "engine/ui/mesh/surroundings.h"

namespace tt {

TT_REGISTER(CanvasGroup)

void CanvasGroup::Affect(Surroundings& surroundings) const {
    surroundings.tint.a *= Clamp01(alpha);
    surroundings.touchable &= touchable;
}

// One disabled group at any level is enough for false; an empty reference gives true.
bool GroupsAllowInteraction(Ref<Object> object) {
    bool allowed = true;
    for (; object; object = object->Parent()) {
        ForEachEnabled<CanvasGroup>(*object, [&](const CanvasGroup& group) { allowed &= group.interactable; });
    }
    return allowed;
}

}  // namespace tt
