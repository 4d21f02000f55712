// The -v summary of a run whose clock readings --clock could not give back.
#include "driver/run_summary.h"

#include <gtest/gtest.h>

namespace vexil {

namespace {

// A leap second's reading (seconds 60) is written as it came, but offered as
// no --clock, which takes seconds up to 59.
TEST(RunSummary, OffersNoClockThatTheOptionRefuses)
{
    ClockReadings readings;
    Clock clock = recordingClock([] { return TimeOfDay{23, 59, 60, 50}; }, readings);
    for (int reading = 0; reading < 6; ++reading) clock();
    EXPECT_EQ(runSummary({{"x.dec", 1}}, readings, "povray +Ix.pov"),
              "vexil: wrote x.dec, 1 byte\n"
              "vexil: the random textures came from one clock reading, 23:59:60.50 (6 readings)\n"
              "vexil: render the scene with:\n"
              "povray +Ix.pov\n");
}

}  // namespace

}  // namespace vexil
