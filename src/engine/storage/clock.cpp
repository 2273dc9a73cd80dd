/*
 * Reads local time and converts it to and from calendar fields. Now takes the clock from the
 * world's settings if one is set, so it needs a living world; Today builds on it.
 */
#include "engine/storage/clock.h"

#include "engine/scene/world.h"

#include <ctime>

namespace tt::Clock {

namespace chrono = std::chrono;

LocalTime Now() {
    if (World::Settings().clock) return World::Settings().clock();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset is in seconds east of UTC: at UTC+2, 7200 is added, so the result counts
    // wall-clock time.
    return LocalTime(chrono::seconds(now + local.tm_gmtoff));
}

LocalTime Today() { return chrono::floor<chrono::days>(Now()); }

CalendarTime ToCalendar(LocalTime time) {
    // Floor rounds down before 1970 too, which keeps the seconds of the day from 0 to 86399. 3725
    // of them give 1:02:05.
    const auto midnight = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date(midnight);
    const auto seconds = static_cast<int>((time - midnight).count());
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            seconds / 3600,
            seconds / 60 % 60,
            seconds % 60};
}

std::optional<LocalTime> FromCalendar(const CalendarTime& calendar) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    const auto [year, month, day, hour, minute, second] = calendar;
    // Checked before the chrono types are built, as those hold months and days in small unsigned
    // types.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59)) {
        return std::nullopt;
    }
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // Catches days that their month lacks, such as 30 February.
    if (!date.ok()) return std::nullopt;
    return chrono::local_days(date) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

}  // namespace tt::Clock
