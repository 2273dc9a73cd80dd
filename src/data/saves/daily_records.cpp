#include "data/saves/daily_records.h"

namespace tt {

DateSave DateSave::From(LocalTime time) {
    const auto [year, month, day, hour, minute, second] = Clock::ToCalendar(time);
    return {year, month, day, hour, minute, second};
}

bool SaveDailyMission::IsResetDue() const {
    const std::optional<LocalTime> target = resetTarget.ToTime();
    return !target || Clock::Now() >= *target;
}

}  // namespace tt
