/*
 * Registers ContentClassHelper with the engine; the class needs no other code.
 */
#include "data/database/content_class_helper.h"

namespace tt {

TT_REGISTER(ContentClassHelper)

}  // namespace tt
