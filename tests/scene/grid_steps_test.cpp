#include "scene/grid_steps.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace vexil {

namespace {

// The counter step is done in single arithmetic; it must give the bits of the
// extended sum rounded to single, which is what the grids' formulas define.
float extendedStep(float counter) { return toSingle(Extended(counter) + 1); }

TEST(GridSteps, CounterStepMatchesTheExtendedSumForEveryGridCounter)
{
    for (int counter = -1; counter <= 40000; ++counter) {
        const float value = static_cast<float>(counter);
        ASSERT_EQ(std::bit_cast<std::uint32_t>(nextPass(value)), std::bit_cast<std::uint32_t>(extendedStep(value)))
            << counter;
    }
}

TEST(GridSteps, CounterStepMatchesTheExtendedSumWhereSinglesStopCounting)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float cases[] = {
        16777215.0f,
        16777216.0f,
        16777218.0f,
        33554432.0f,  // where +1 first rounds away
        std::ldexp(1.0f, 63),
        std::ldexp(1.0f, 64),
        std::ldexp(1.0f, 100),
        std::numeric_limits<float>::max(),
        -std::numeric_limits<float>::max(),
        0.5f,
        -0.5f,
        -1.0f,
        1e-30f,
        -0.0f,
        inf,
        -inf,
    };
    for (float value : cases)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(nextPass(value)), std::bit_cast<std::uint32_t>(extendedStep(value)))
            << value;
    EXPECT_TRUE(std::isnan(nextPass(std::numeric_limits<float>::quiet_NaN())));
}

}  // namespace

}  // namespace vexil
