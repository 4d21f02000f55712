#include "random/clock.h"

#include "base/extended.h"

#include <cstdio>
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

namespace {

// The two digits at `at`, when both are digits and their value is at most `largest`.
std::optional<int> twoDigits(std::string_view text, std::size_t at, int largest)
{
    if (at + 2 > text.size()) return std::nullopt;
    const char tens = text[at], ones = text[at + 1];
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return std::nullopt;
    const int value = (tens - '0') * 10 + (ones - '0');
    if (value > largest) return std::nullopt;
    return value;
}

}  // namespace

std::optional<TimeOfDay> timeOfDayNamed(std::string_view text)
{
    // "HH:MM:SS" is 8 characters, "HH:MM:SS.CC" 11.
    if (text.size() != 8 && text.size() != 11) return std::nullopt;
    if (text[2] != ':' || text[5] != ':' || (text.size() == 11 && text[8] != '.')) return std::nullopt;
    std::optional<int> hours = twoDigits(text, 0, 23), minutes = twoDigits(text, 3, 59),
                       seconds = twoDigits(text, 6, 59), hundredths = text.size() == 11 ? twoDigits(text, 9, 99) : 0;
    if (!hours || !minutes || !seconds || !hundredths) return std::nullopt;
    return TimeOfDay{*hours, *minutes, *seconds, *hundredths};
}

std::string timeOfDayText(const TimeOfDay& time)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%02d", time.hours, time.minutes, time.seconds, time.hundredths);
    return text;
}

}  // namespace vexil
