#include "services/ads/ad_provider.h"

namespace tt {

TT_REGISTER(AdProvider)

}  // namespace tt
