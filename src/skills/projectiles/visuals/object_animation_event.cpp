/*
 * Registers the relay that carries clip events to their listeners.
 */
#include "skills/projectiles/visuals/object_animation_event.h"

namespace tt {

TT_REGISTER(ObjectAnimationEvent)
TT_REGISTER(ObjectAction)

}  // namespace tt
