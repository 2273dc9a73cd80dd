#include "match/camera/view_point_data.h"

namespace tt {

TT_REGISTER(ViewPointData)

}  // namespace tt
