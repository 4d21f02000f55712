#pragma once
// The local time of day, read through a Clock so that tests give fixed readings.

#include <functional>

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

}  // namespace vexil
