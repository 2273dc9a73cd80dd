/*
 * Tells whether the local clock has reached the saved reset time.
 */
#include "data/saves/daily_records.h"

namespace tt {

bool SaveDailyMission::IsResetDue() const {
    const std::optional<LocalTime> target = resetTarget.ToTime();
    return !target || Clock::Now() >= *target;
}

}  // namespace tt
