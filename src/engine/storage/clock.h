#pragma once

#include <chrono>
#include <optional>

namespace tt {

/// A reading of the local clock. Add and compare them as any std::chrono time.
using LocalTime = std::chrono::local_seconds;

struct CalendarTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

namespace Clock {

LocalTime Now();
/// The midnight that began this day.
LocalTime Today();

CalendarTime ToCalendar(LocalTime time);
/// Nothing for a date or time that does not exist, or a year outside 1 to 9999.
std::optional<LocalTime> FromCalendar(const CalendarTime& calendar);

}  // namespace Clock
}  // namespace tt
