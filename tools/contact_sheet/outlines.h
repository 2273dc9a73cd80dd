#pragma once

#include "engine/scene/object.h"

namespace tt {

/// Draws over a model, where it stands: solid colliders in green, triggers in blue, hit boxes in their own colours,
/// and in black the ground of its rig. Shapes wider than `cellWidth`, such as the senses of a fighter, are left out.
void AddOutlines(const Object& model, float cellWidth, float lineWidth);

}  // namespace tt
