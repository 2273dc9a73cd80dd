#pragma once

#include "data/database/content_database.h"

namespace tt {

/// What progress and saves rely on: that the campaigns agree with each other, with the roster, and with the built-in
/// statuses in app/managers.
void CheckCampaigns(const ContentDatabase& database, Problems& problems);

}  // namespace tt
