#include "output/number_text.h"
#include "random/clock.h"
#include "random/random_source.h"

#include <vector>

#include <gtest/gtest.h>

namespace vexil {

namespace {

RandomSource sourceAt(std::uint32_t state) { return RandomSource{state}; }

// The first draws of a run: they decide the first texture.
TEST(NextRandom, FirstDrawsFromTheInitialState)
{
    struct Draw {
        std::uint32_t state;
        const char* value;
    };
    const Draw draws[] = {
        {0xB49EC3, " .7055475"}, {0x888E7A, " .533424"}, {0x945B55, " .5795186"},
        {0x4A20C4, " .2895625"}, {0x4D4C77, " .301948"}, {0xC6555E, " .7747401"},
    };
    RandomSource random;
    ASSERT_EQ(random.state, 0x050000u);
    for (const auto& draw : draws) {
        float value = nextRandom(random);
        EXPECT_EQ(random.state, draw.state);
        EXPECT_EQ(numberText(value), draw.value);
        EXPECT_EQ(value, static_cast<float>(draw.state) / 16777216.0f);
    }
}

// The ends of the state range and the states that give the extreme values.
TEST(NextRandom, StepsAtTheEdgesOfTheRange)
{
    struct Step {
        std::uint32_t before;
        std::uint32_t after;
        float value;
    };
    const Step steps[] = {
        {0x000000, 0xC39EC3, 0xC39EC3 / 16777216.0f},
        {0xFFFFFF, 0xC65AC6, 0xC65AC6 / 16777216.0f},
        {0xCDF641, 0x000000, 0.0f},
        {0xC4C4EC, 0xFFFFFF, 1.0f - 1.0f / 16777216.0f},
    };
    for (const auto& step : steps) {
        RandomSource random = sourceAt(step.before);
        EXPECT_EQ(nextRandom(random), step.value) << std::hex << step.before;
        EXPECT_EQ(random.state, step.after) << std::hex << step.before;
    }
    RandomSource fromZero = sourceAt(0);
    EXPECT_EQ(numberText(nextRandom(fromZero)), " .7641413");
}

// A wrong multiplier or increment, or a state that leaks past 24 bits, breaks
// the full period: every state must come once before the start comes back.
TEST(NextRandom, VisitsEveryStateOncePerPeriod)
{
    constexpr std::uint32_t period = 1u << 24;
    std::vector<std::uint8_t> seen(period, 0);
    std::uint32_t repeats = 0;
    std::uint32_t steps = 0;
    RandomSource random;
    while (steps < period) {
        nextRandom(random);
        if (random.state >= period) break;
        repeats += seen[random.state];
        seen[random.state] = 1;
        ++steps;
    }
    EXPECT_EQ(steps, period) << "state " << std::hex << random.state << " is wider than 24 bits";
    EXPECT_EQ(repeats, 0u);
    EXPECT_EQ(random.state, initialRandomState);
}

TEST(Reseed, ReplacesTheMiddleSixteenBitsAndKeepsTheLowByte)
{
    struct Case {
        double seed;
        std::uint32_t after;
    };
    const Case cases[] = {
        {0.0, 0x000056},            // midnight clears bits 8 to 23
        {43200.5, 0x58F556},        // bits 0x40E5181000000000: 0x40E5 ^ 0x1810
        {86399.9921875, 0x570A56},  // bits 0x40F517FFE0000000: 0x40F5 ^ 0x17FF
    };
    for (const auto& c : cases) {
        RandomSource random = sourceAt(0x123456);
        reseed(random, c.seed);
        EXPECT_EQ(random.state, c.after) << c.seed;
    }
}

// The first reseed of a run from the clock readings of the worked textures.
TEST(Reseed, FromClockReadingsAtTheStartOfARun)
{
    struct Case {
        TimeOfDay time;
        std::uint32_t after;
    };
    const Case cases[] = {
        {{8, 0, 2, 80}, 0x606F00},
        {{8, 0, 8, 85}, 0x62EA00},
        {{8, 0, 0, 38}, 0x60C400},
    };
    for (const auto& c : cases) {
        RandomSource random;
        reseed(random, static_cast<double>(clockSeconds(c.time)));
        EXPECT_EQ(random.state, c.after) << c.time.seconds << "." << c.time.hundredths;
    }
}

TEST(FloorOf, RoundsTowardMinusInfinityAndStaysReal)
{
    EXPECT_EQ(floorOf(2.5), 2.0);
    EXPECT_EQ(floorOf(-2.5), -3.0);
    EXPECT_EQ(floorOf(7.0), 7.0);
    EXPECT_EQ(floorOf(0.999999), 0.0);
    // The largest value times 16 is 16 - 2^-20: still pick 15 + 1.
    Extended largest = 1.0 - 1.0 / 16777216;  // exact in double
    EXPECT_EQ(floorOf(largest * 16) + 1, 16.0);
    EXPECT_EQ(floorOf(largest * 100) + 5, 104.0);
    EXPECT_EQ(floorOf(Extended(0) * 16) + 1, 1.0);
}

}  // namespace

}  // namespace vexil
