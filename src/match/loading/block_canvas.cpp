#include "match/loading/block_canvas.h"

namespace tt {

TT_REGISTER(BlockCanvas)

}  // namespace tt
