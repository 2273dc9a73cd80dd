/*
 * Registers components that only mark objects or hold a list of them.
 */
#include "skills/actions/action_markers.h"

namespace tt {

TT_REGISTER(SkillActionSet)
TT_REGISTER(Action_MoveComponentToObject)
TT_REGISTER(Action_MultiframeHit)
TT_REGISTER(Action_StopMultiframeHit)
TT_REGISTER(ObjectActionData)

}  // namespace tt
