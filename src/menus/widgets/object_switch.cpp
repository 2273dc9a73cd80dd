/*
 * Passes the reported position and the whole list on to ShowOnly.
 */
#include "menus/widgets/object_switch.h"

#include "menus/object_lists.h"

namespace tt {

TT_REGISTER(ObjectSwitch)

void ObjectSwitch::Show(int index) { ShowOnly(_objects, index); }

}  // namespace tt
