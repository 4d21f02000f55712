#include "random/clock.h"

#include <gtest/gtest.h>

namespace vexil {

namespace {

TEST(ClockSeconds, SecondsSinceMidnightAsTheNearestSingle)
{
    struct Case {
        TimeOfDay time;
        float seconds;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, 0.0f},
        {{12, 0, 0, 50}, 43200.5f},
        {{23, 59, 59, 99}, 86399.9921875f},  // the largest reading
        {{8, 0, 2, 80}, 28802.8f},
        {{0, 0, 0, 1}, 0.01f},
        {{1, 2, 3, 4}, 3723.04f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clockSeconds(c.time), c.seconds)
            << c.time.hours << ":" << c.time.minutes << ":" << c.time.seconds << "." << c.time.hundredths;
}

TEST(LocalTimeOfDay, ReadsAPlausibleTime)
{
    TimeOfDay now = localTimeOfDay();
    EXPECT_GE(now.hours, 0);
    EXPECT_LE(now.hours, 23);
    EXPECT_GE(now.minutes, 0);
    EXPECT_LE(now.minutes, 59);
    EXPECT_GE(now.seconds, 0);
    EXPECT_LE(now.seconds, 60);
    EXPECT_GE(now.hundredths, 0);
    EXPECT_LE(now.hundredths, 99);
}

}  // namespace

}  // namespace vexil
