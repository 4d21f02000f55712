#pragma once
// The local time of day, read through a Clock so that tests give fixed readings.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vexil {

struct TimeOfDay {
    int hours = 0;  // 0 to 23
    int minutes = 0;
    int seconds = 0;
    int hundredths = 0;
    friend bool operator==(const TimeOfDay&, const TimeOfDay&) = default;
};

using Clock = std::function<TimeOfDay()>;

// The platform's local time of day.
TimeOfDay localTimeOfDay();

// Seconds since midnight with hundredths, as the single nearest to the reading:
// 12:00:00.50 gives 43200.5, 23:59:59.99 gives 86399.9921875.
float clockSeconds(const TimeOfDay& time);

// A time of day written HH:MM:SS or HH:MM:SS.CC, two digits each (hours 00
// to 23, minutes and seconds 00 to 59, hundredths 00 to 99, 00 when left
// out); nothing for any other text.
std::optional<TimeOfDay> timeOfDayNamed(std::string_view text);

// The reading written HH:MM:SS.CC, the form timeOfDayNamed reads.
std::string timeOfDayText(const TimeOfDay& time);

}  // namespace vexil
