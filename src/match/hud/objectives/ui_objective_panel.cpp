/*
 * Registers the panel component, whose accessors are defined in its header.
 */
#include "match/hud/objectives/ui_objective_panel.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tt {

TT_REGISTER(UI_ObjectivePanel)

}  // namespace tt
