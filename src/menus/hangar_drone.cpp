/*
 * Lets a clip event switch off the drone's parent object.
 */
#include "menus/hangar_drone.h"

namespace tt {

TT_REGISTER(HangarDrone)

void HangarDrone::DisableDrone() { Owner()->Parent()->SetActive(false); }

}  // namespace tt
