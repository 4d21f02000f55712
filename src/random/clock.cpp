#include "random/clock.h"

#include "base/extended.h"

#include <ctime>

namespace vexil {

TimeOfDay localTimeOfDay()
{
    timespec now{};
    // The coarse clock is the time at the system's last tick, at most a tick
    // (a few milliseconds) behind. The random textures read the clock six
    // times each and take only its hundredths; a coarse reading costs a
    // fraction of a precise one.
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    // Turning a second into the local time costs far more than reading the
    // clock, and the random textures read it six times each, thousands of
    // times a second: the local time of the last second read is kept.
    static time_t lastSecond = -1;
    static tm local{};
    if (now.tv_sec != lastSecond) {
        ::localtime_r(&now.tv_sec, &local);
        lastSecond = now.tv_sec;
    }
    return TimeOfDay{local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(now.tv_nsec / 10000000)};
}

float clockSeconds(const TimeOfDay& time)
{
    int wholeMinutes = time.hours * 60 + time.minutes;
    // Hundredths first, then one division: the quotient is rounded to single once.
    Extended hundredths = (Extended(wholeMinutes) * 60 + time.seconds) * 100 + time.hundredths;
    return toSingle(hundredths / 100);
}

}  // namespace vexil
