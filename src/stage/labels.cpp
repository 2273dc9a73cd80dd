/*
 * Registers the label components, which need no other code here.
 */
#include "stage/labels.h"

namespace tt {

TT_REGISTER(GeneratedSpawner)
TT_REGISTER(EnemyController)
TT_REGISTER(MatchImageColorToParent)

}  // namespace tt
