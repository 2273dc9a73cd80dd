/*
 * Switches an action on or off, flag first, because OnEnable reapplies the flag.
 */
#include "skills/actions/action.h"

namespace tt {

TT_REGISTER(Action)

void Action::EnableAction(bool isActionEnabled) {
    _isActionEnabled = isActionEnabled;
    SetEnabled(isActionEnabled);
}

}  // namespace tt
