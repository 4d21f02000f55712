#include "random/clock.h"

#include <ctime>

#include "output/extended.h"

TimeOfDay localTimeOfDay()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    ::localtime_r(&now.tv_sec, &local);
    return TimeOfDay{local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(now.tv_nsec / 10000000)};
}

float clockSeconds(const TimeOfDay& time)
{
    int wholeMinutes = time.hours * 60 + time.minutes;
    // Hundredths first, then one division: the quotient is rounded to single once.
    Extended hundredths = (Extended(wholeMinutes) * 60 + time.seconds) * 100 + time.hundredths;
    return toSingle(hundredths / 100);
}
