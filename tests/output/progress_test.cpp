// The progress line of a long stage on a scripted console with a scripted
// clock: when it appears, how often it is renewed, that it is erased at the
// end of the stage, and where it never appears at all.

#include "output/progress.h"

#include <chrono>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace vexil {

namespace {

using std::chrono::milliseconds;

struct ScriptedProgress : testing::Test {
    OutputChannel screen = consoleChannelOn(-1, "\r\n");  // a terminal's, kept in bytes
    milliseconds elapsed{0};
    int clockReadings = 0;
    ProgressTiming timing{[this] {
        ++clockReadings;
        return std::chrono::steady_clock::time_point(elapsed);
    }};
};

// A stage of 3000 boxes, one millisecond each: silent for the first half
// second, then one line renewed every quarter of a second, erased at the end.
TEST_F(ScriptedProgress, AppearsAfterHalfASecondAndIsRenewedFourTimesASecond)
{
    std::string beforeEnd;
    {
        ProgressLine progress(&screen, "Boxes written", 3000, timing);
        for (int done = 1; done <= 3000; ++done) {
            elapsed = milliseconds(done);
            reportProgress(progress, done);
            if (done == 499) {
                EXPECT_EQ(screen.bytes, "") << "nothing within the first half second";
            }
        }
        beforeEnd = screen.bytes;
    }
    const char* shown[] = {"500 of 3000 (16%)",  "750 of 3000 (25%)",  "1000 of 3000 (33%)", "1250 of 3000 (41%)",
                           "1500 of 3000 (50%)", "1750 of 3000 (58%)", "2000 of 3000 (66%)", "2250 of 3000 (75%)",
                           "2500 of 3000 (83%)", "2750 of 3000 (91%)", "3000 of 3000 (100%)"};
    std::string expected;
    for (const char* counts : shown) expected += "\rBoxes written: " + std::string(counts) + "\x1b[K";
    EXPECT_EQ(beforeEnd, expected);
    EXPECT_EQ(screen.bytes, expected + "\r\x1b[K") << "erased, the cursor at column 1";
    EXPECT_EQ(screen.column, 1);
}

// Reported once per box of a million, it looks at the clock about a thousand times.
TEST_F(ScriptedProgress, ReadsTheClockAboutAThousandTimesAStage)
{
    ProgressLine progress(&screen, "Boxes written", 1'000'000, timing);
    for (int done = 1; done <= 1'000'000; ++done) reportProgress(progress, done);
    EXPECT_GE(clockReadings, 1000);
    EXPECT_LE(clockReadings, 1100);
}

TEST_F(ScriptedProgress, IsErasedWhenAFailureEndsTheStage)
{
    try {
        ProgressLine progress(&screen, "Tiles written", 10, timing);
        elapsed = milliseconds(600);
        reportProgress(progress, 4);
        ASSERT_EQ(screen.bytes, "\rTiles written: 4 of 10 (40%)\x1b[K");
        throw std::runtime_error("disk full");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(screen.bytes, "\rTiles written: 4 of 10 (40%)\x1b[K\r\x1b[K");
}

// On a terminal narrower than the line, the line is cut to fit one row, so
// that going back to its start stays on that row.
TEST_F(ScriptedProgress, StaysWithinOneRowOfANarrowTerminal)
{
    screen.width = 20;
    ProgressLine progress(&screen, "Textures written", 40000, timing);
    elapsed = milliseconds(600);
    reportProgress(progress, 20000);
    EXPECT_EQ(screen.bytes, "\rTextures written: 2\x1b[K") << "19 characters";
}

struct SilentCase {
    const char* why;
    bool outputRedirected;
    std::int64_t total;
    int column;
};

const SilentCase silentCases[] = {
    {"output redirected", true, 1000, 1},
    {"nothing to write", false, 0, 1},
    {"a negative total", false, -8, 1},
    {"the cursor within a line", false, 1000, 5},
};

TEST_F(ScriptedProgress, NeverShowsWhereItDoesNotBelong)
{
    for (const auto& c : silentCases) {
        OutputChannel quiet = consoleChannelOn(-1, "\r\n");
        quiet.column = c.column;
        clockReadings = 0;
        {
            ProgressLine progress(c.outputRedirected ? nullptr : &quiet, "Boxes written", c.total, timing);
            for (int done = 1; done <= 1000; ++done) {
                elapsed = milliseconds(done * 10);
                reportProgress(progress, done);
            }
        }
        EXPECT_EQ(quiet.bytes, "") << c.why;
        EXPECT_EQ(clockReadings, 0) << c.why << ": not even the clock is read";
    }
}

TEST(SilentProgress, NeverShowsAnything)
{
    reportProgress(silentProgress(), 1);
    reportProgress(silentProgress(), 1'000'000'000);
    EXPECT_FALSE(silentProgress().shown);
    EXPECT_EQ(silentProgress().screen, nullptr);
}

}  // namespace

}  // namespace vexil
