#include "random/clock.h"
#include "support/fake_time.h"
#include "support/required_tools.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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

// The written form of a reading: two digits each, read and written alike.
TEST(TimeOfDayText, ReadsAndWritesHoursMinutesSecondsAndHundredths)
{
    struct Case {
        const char* text;
        TimeOfDay time;
        const char* written;
    };
    const Case cases[] = {
        {"00:00:00", {0, 0, 0, 0}, "00:00:00.00"},
        {"08:00:02.80", {8, 0, 2, 80}, "08:00:02.80"},
        {"23:59:59.99", {23, 59, 59, 99}, "23:59:59.99"},
        {"19:09:01.05", {19, 9, 1, 5}, "19:09:01.05"},
    };
    for (const auto& c : cases) {
        std::optional<TimeOfDay> read = timeOfDayNamed(c.text);
        ASSERT_TRUE(read) << c.text;
        EXPECT_EQ(*read, c.time) << c.text;
        EXPECT_EQ(timeOfDayText(c.time), c.written) << c.text;
    }
    // The command line's table refuses the other forms; a leap second's reading is written as it is.
    EXPECT_EQ(timeOfDayText({23, 59, 60, 0}), "23:59:60.00");
    EXPECT_FALSE(timeOfDayNamed("23:59:60.00"));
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

// Sets environment variables for the length of a scope and then puts back
// what was there before.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(const std::vector<std::pair<std::string, std::string>>& settings)
    {
        for (const auto& [name, value] : settings) {
            const char* old = std::getenv(name.c_str());
            saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            ::setenv(name.c_str(), value.c_str(), 1);
        }
    }
    ~ScopedEnvironment()
    {
        for (const auto& [name, old] : saved_) {
            if (old)
                ::setenv(name.c_str(), old->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Shows the reading of the clock on standard error and ends the process.
[[noreturn]] void showReadingAndExit()
{
    TimeOfDay now = localTimeOfDay();
    std::fprintf(stderr, "reading %02d:%02d:%02d.%02d = %.10f\n", now.hours, now.minutes, now.seconds, now.hundredths,
                 static_cast<double>(clockSeconds(now)));
    std::exit(0);
}

// The clock is stopped at 2026-12-20 02:30:02.805 UTC (1797733802.805 seconds
// since 1970) in a child process that starts afresh, so that the clock library
// is loaded before anything reads the time. The reading is the local time of
// the zone: five and a half hours ahead in Kolkata, three and a half behind
// in St. John's, where it is still the day before. The seconds are the
// singles nearest to the readings.
TEST(LocalTimeOfDayDeathTest, AStoppedClockReadsTheLocalTimeOfItsZone)
{
    REQUIRE_TOOL(fakeTimeInstalled(), "libfaketime", "faketime");
    struct Case {
        const char* zone;
        const char* reading;
    };
    const Case cases[] = {
        {"Asia/Kolkata", "reading 08:00:02\\.80 = 28802\\.8007812500\n"},
        {"UTC", "reading 02:30:02\\.80 = 9002\\.7998046875\n"},
        {"America/St_Johns", "reading 23:00:02\\.80 = 82802\\.7968750000\n"},
    };
    for (const auto& c : cases)
        REQUIRE_TOOL(std::string_view(c.zone) == "UTC" ||
                         std::filesystem::exists(std::filesystem::path("/usr/share/zoneinfo") / c.zone),
                     std::string("the time zone data for ") + c.zone, "tzdata");
    // The child is started anew, with the environment below, rather than forked.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        ScopedEnvironment environment({{"TZ", c.zone},
                                       {"LD_PRELOAD", fakeTimeLibrary().string()},
                                       {"FAKETIME_FMT", "%s"},
                                       {"FAKETIME", "1797733802.805"},
                                       {"ASAN_OPTIONS", "verify_asan_link_order=0"}});
        EXPECT_EXIT(showReadingAndExit(), testing::ExitedWithCode(0), c.reading);
    }
    GTEST_FLAG_SET(death_test_style, style);
}

}  // namespace

}  // namespace vexil
