#pragma once
// The local time of day, read through a Clock so that tests give fixed readings.

#include <functional>

struct TimeOfDay {
    int hours = 0;       // 0 to 23
    int minutes = 0;
    int seconds = 0;
    int hundredths = 0;
};

using Clock = std::function<TimeOfDay()>;

// The platform's local time of day.
TimeOfDay localTimeOfDay();
