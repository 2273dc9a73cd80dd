#include "stage/section_base.h"

namespace tt {

TT_REGISTER(SectionBase)

}  // namespace tt
