/*
 * Registers a component whose flag starts false and follows the visibility callbacks.
 */
#include "characters/units/object_game_view_visibility.h"

namespace tt {

TT_REGISTER(ObjectGameViewVisibility)

}  // namespace tt
