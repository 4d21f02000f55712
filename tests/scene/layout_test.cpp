/*
 * Holds computeLayout to values worked out by hand, mostly bit for bit. The helpers tiles and
 * boxes build a SceneSettings for one mode, and computeLayout turns it into the inner halves,
 * totals, halves and negated inner halves of tiles and boxes alike, whichever mode is set. Two
 * worked examples compare the whole result through the table of fields; the later tests look at
 * single fields at the edges: a zero gap, counts of one, none and below zero, large radii and
 * overflow. The call can also change its argument, so the settings are kept in a variable and some
 * tests read them again afterwards.
 */
#include "scene/layout.h"
#include "support/expect_fatal.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

namespace vexil {

namespace {

struct Field {
    const char* name;
    // A pointer to member, so that one loop can read the same field from both the actual and the
    // expected layout.
    float LayoutDimensions::*member;
};

// Only the fields listed here are compared by expectFields. A field added to LayoutDimensions
// needs a row of its own, or a wrong value in it goes unnoticed.
const Field fields[] = {
    {"tileInnerHalfX", &LayoutDimensions::tileInnerHalfX},
    {"tileInnerHalfY", &LayoutDimensions::tileInnerHalfY},
    {"tileTotalX", &LayoutDimensions::tileTotalX},
    {"tileTotalY", &LayoutDimensions::tileTotalY},
    {"tileHalfX", &LayoutDimensions::tileHalfX},
    {"tileHalfY", &LayoutDimensions::tileHalfY},
    {"boxInnerHalfX", &LayoutDimensions::boxInnerHalfX},
    {"boxInnerHalfY", &LayoutDimensions::boxInnerHalfY},
    {"boxInnerHalfZ", &LayoutDimensions::boxInnerHalfZ},
    {"boxTotalX", &LayoutDimensions::boxTotalX},
    {"boxTotalY", &LayoutDimensions::boxTotalY},
    {"boxTotalZ", &LayoutDimensions::boxTotalZ},
    {"boxHalfX", &LayoutDimensions::boxHalfX},
    {"boxHalfY", &LayoutDimensions::boxHalfY},
    {"boxHalfZ", &LayoutDimensions::boxHalfZ},
    {"negTileInnerHalfX", &LayoutDimensions::negTileInnerHalfX},
    {"negTileInnerHalfY", &LayoutDimensions::negTileInnerHalfY},
    {"negBoxInnerHalfX", &LayoutDimensions::negBoxInnerHalfX},
    {"negBoxInnerHalfY", &LayoutDimensions::negBoxInnerHalfY},
    {"negBoxInnerHalfZ", &LayoutDimensions::negBoxInnerHalfZ},
};

// Comparing floats with == would take -0 for 0; their bit patterns differ.
std::uint32_t bits(float value) { return std::bit_cast<std::uint32_t>(value); }

// Bit for bit, so that a negative zero or a value one unit off shows.
void expectFields(const LayoutDimensions& actual, const LayoutDimensions& expected)
{
    // Uses EXPECT rather than ASSERT, so one run names every field that is off.
    for (const auto& field : fields)
        EXPECT_EQ(bits(actual.*field.member), bits(expected.*field.member))
            << field.name << ": " << actual.*field.member << " instead of " << expected.*field.member;
}

// The box sizes and the count deep are left as a new SceneSettings has them; the expected box
// fields below count on zeros there.
SceneSettings tiles(float width, float height, float radius, std::int16_t across, std::int16_t down, float gap)
{
    SceneSettings s;
    s.modeChoice = "B";
    s.tileWidth = width;
    s.tileHeight = height;
    s.edgeRadius = radius;
    s.countAcross = across;
    s.countDown = down;
    s.gap = gap;
    return s;
}

// The counterpart for boxes: here the tile sizes are left unset, and the expected tile fields
// count on zeros. The three counts share one type, so a swapped pair would compile.
SceneSettings boxes(float width, float height, float depth, float radius, std::int16_t across, std::int16_t down,
                    std::int16_t deep, float gap)
{
    SceneSettings s;
    s.modeChoice = "A";
    s.boxWidth = width;
    s.boxHeight = height;
    s.boxDepth = depth;
    s.edgeRadius = radius;
    s.countAcross = across;
    s.countDown = down;
    s.countDeep = deep;
    s.gap = gap;
    return s;
}

// Boxes 4 by 4 by 4 with edge radius .5, 2 across, 2 down, 1 deep, gap 1. The
// tile fields come from the zero tile sizes: inner halves -radius, totals
// n x 0 + (n x gap - gap).
TEST(Layout, BoxArrayWorkedExample)
{
    SceneSettings settings = boxes(4, 4, 4, 0.5f, 2, 2, 1, 1);
    LayoutDimensions expected;
    expected.tileInnerHalfX = expected.tileInnerHalfY = -0.5f;
    expected.tileTotalX = expected.tileTotalY = 1;
    // Must be positive zero, since the fields are compared by their bits.
    expected.tileHalfX = expected.tileHalfY = 0;
    expected.boxInnerHalfX = expected.boxInnerHalfY = expected.boxInnerHalfZ = 1.5f;
    // 2 x 4 + (2 x 1 - 1) = 9 across and down; the single layer deep gives 1 x 4 + (1 - 1) = 4.
    expected.boxTotalX = expected.boxTotalY = 9;
    expected.boxTotalZ = 4;
    expected.boxHalfX = expected.boxHalfY = expected.boxHalfZ = 2;
    expected.negTileInnerHalfX = expected.negTileInnerHalfY = 0.5f;
    expected.negBoxInnerHalfX = expected.negBoxInnerHalfY = expected.negBoxInnerHalfZ = -1.5f;
    expectFields(computeLayout(settings), expected);
    EXPECT_EQ(settings.gap, 1.0f);
}

// Tiles 2 by 1, radius .1, 3 across, 2 down, gap .05 (the floor of a typical
// run): totals 6.1 and 2.05 as the nearest singles. The box fields come from
// zero box sizes and count deep.
TEST(Layout, TileSetOfATypicalRun)
{
    SceneSettings settings = tiles(2, 1, 0.1f, 3, 2, 0.05f);
    LayoutDimensions expected;
    // Half of the size less two radii: (2 - .2) / 2 = .9 across and (1 - .2) / 2 = .4 down. With
    // size zero the same formula leaves minus the radius, as in the box fields below.
    expected.tileInnerHalfX = 0.9f;
    expected.tileInnerHalfY = 0.4f;
    expected.tileTotalX = 6.1f;
    expected.tileTotalY = 2.05f;
    expected.tileHalfX = 1;
    expected.tileHalfY = 0.5f;
    expected.boxInnerHalfX = expected.boxInnerHalfY = expected.boxInnerHalfZ = -0.1f;
    expected.boxTotalX = 0.1f;   // 3 x 0 + (3 x gap - gap): twice the gap, exactly
    expected.boxTotalY = 0.05f;  // 2 x 0 + (2 x gap - gap)
    expected.boxTotalZ = -0.05f;
    expected.boxHalfX = expected.boxHalfY = expected.boxHalfZ = 0;
    expected.negTileInnerHalfX = -0.9f;
    expected.negTileInnerHalfY = -0.4f;
    expected.negBoxInnerHalfX = expected.negBoxInnerHalfY = expected.negBoxInnerHalfZ = 0.1f;
    expectFields(computeLayout(settings), expected);
}

// ---- The gap ---------------------------------------------------------------------

TEST(Layout, AZeroGapOfEitherSignBecomesTheSingleNearestOneTenThousandth)
{
    for (float zero : {0.0f, -0.0f}) {
        SCOPED_TRACE(std::signbit(zero) ? "negative zero" : "zero");
        SceneSettings settings = tiles(2, 1, 0.1f, 3, 0, zero);
        LayoutDimensions layout = computeLayout(settings);
        // The replacement is written back into the caller's settings, and the totals already use
        // it: 3 x 2 + (3 x .0001 - .0001) = 6.0002.
        EXPECT_EQ(bits(settings.gap), 0x38D1B717u);
        EXPECT_EQ(layout.tileTotalX, 6.0002f);
        EXPECT_EQ(bits(layout.tileTotalY), bits(-0.0001f)) << "no tiles down: minus the gap";
        EXPECT_EQ(bits(layout.boxTotalZ), bits(-0.0001f));
    }
}

TEST(Layout, AnyOtherGapStaysAsAnswered)
{
    // Only zero itself is replaced. The smallest singles of either sign, and a gap just below the
    // replacement value, must come through unchanged.
    for (float gap : {-0.5f, 1e-45f, -1e-45f, 0.00009f}) {
        SCOPED_TRACE(gap);
        SceneSettings settings = tiles(1, 1, 0, 2, 2, gap);
        LayoutDimensions layout = computeLayout(settings);
        EXPECT_EQ(bits(settings.gap), bits(gap));
        // 2 x 1 + (2 x gap - gap) is 2 + gap, so a gap of -.5 gives 1.5. The sum is made in long
        // double and rounded to single once.
        EXPECT_EQ(layout.tileTotalX, static_cast<float>(2.0L + gap));
    }
}

// ---- Totals and inner halves at the edges ------------------------------------------

TEST(Layout, TotalsForOneNoneAndNegativeCounts)
{
    struct Case {
        std::int16_t count;
        float size, gap, total;
    };
    // The extreme counts of 16 bits still give exact singles: 32767 + (32767 - 1) = 65533 and
    // -32768 + (-32768 - 1) = -65537.
    const Case cases[] = {
        {1, 2.5f, 0.3f, 2.5f},                                  // one element: its size whatever the gap
        {1, 2.5f, -7.0f, 2.5f},        {1, 2.5f, 3e38f, 2.5f},  // n x gap - gap is exactly 0
        {0, 2.5f, 0.3f, -0.3f},                                 // none: minus the gap
        {-2, 1.0f, 0.5f, -3.5f},                                // -2 + (-1 - .5)
        {32767, 1.0f, 1.0f, 65533.0f}, {-32768, 1.0f, 1.0f, -65537.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.count << " of " << c.size << " gap " << c.gap);
        // The same size and count go to all three axes, so each row checks width, height and depth
        // at once.
        SceneSettings settings = boxes(c.size, c.size, c.size, 0, c.count, c.count, c.count, c.gap);
        LayoutDimensions layout = computeLayout(settings);
        EXPECT_EQ(bits(layout.boxTotalX), bits(c.total));
        EXPECT_EQ(bits(layout.boxTotalY), bits(c.total));
        EXPECT_EQ(bits(layout.boxTotalZ), bits(c.total));
    }
}

TEST(Layout, AnEdgeRadiusOfHalfTheSizeOrMoreIsKept)
{
    struct Case {
        float size, radius, inner;
    };
    // Inner halves may reach zero or go negative, without clamping: size 1 with radius .75 gives
    // (1 - 1.5) / 2 = -.25.
    const Case cases[] = {{1, 0.5f, 0}, {1, 0.75f, -0.25f}, {0, 2, -2}, {-1, 0, -0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "size " << c.size << " radius " << c.radius);
        // The zero gap is replaced during the call, but the inner halves do not depend on the gap.
        SceneSettings settings = tiles(c.size, c.size, c.radius, 1, 1, 0);
        LayoutDimensions layout = computeLayout(settings);
        EXPECT_EQ(bits(layout.tileInnerHalfX), bits(c.inner));
        // For an inner half of 0 this expects negative zero, so the field has to be a true
        // negation; 0 - 0 would give positive zero and fail.
        EXPECT_EQ(bits(layout.negTileInnerHalfX), bits(-c.inner));
        EXPECT_EQ(settings.edgeRadius, c.radius);
    }
}

// ---- Overflow ------------------------------------------------------------------------

// Only a stored value counts: an intermediate result beyond the single range
// is fine when the stored field comes back into it.
TEST(Layout, OverflowWhenAStoredValueLeavesTheSingleRange)
{
    const float halfMax = FLT_MAX / 2;     // exact: the largest single, halved
    const float halfUnitAtMax = 0x1p103f;  // half the spacing of singles at FLT_MAX
    struct Case {
        const char* what;
        SceneSettings settings;
        bool overflows;
    };
    // The inner half case reaches (-3e38 - 6e38) / 2 = -4.5e38, although its total, -3e38, still
    // fits. In the two rounding cases the total is FLT_MAX plus the gap: half a unit more is a tie
    // and goes to infinity, a quarter unit rounds back to FLT_MAX.
    const Case cases[] = {
        {"total of huge tiles", tiles(3e38f, 1, 0, 2, 1, 1), true},
        {"negative total of huge boxes", boxes(1, 1, -3e38f, 0, 1, 1, 2, 1), true},
        {"total of huge gaps", tiles(1, 1, 0, 3, 1, 3e38f), true},
        {"inner half of a huge negative size", tiles(-3e38f, 1, 3e38f, 1, 1, 1), true},
        {"total rounding up to infinity (tie to even)", tiles(halfMax, 1, 0, 2, 1, halfUnitAtMax), true},
        {"total rounding down to the largest single", tiles(halfMax, 1, 0, 2, 1, halfUnitAtMax / 2), false},
        {"radius doubled beyond the range, halved back", boxes(0, 0, 0, 3e38f, 1, 1, 1, 1), false},
        {"huge gap with a single tile", tiles(1, 1, 0, 1, 1, 3e38f), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy, because the cases are const and computeLayout needs settings it can write the
        // gap into.
        SceneSettings settings = c.settings;
        if (c.overflows) {
            EXPECT_FATAL(computeLayout(settings), "Overflow");
        } else {
            EXPECT_NO_THROW(computeLayout(settings));
        }
    }
    // Not throwing says nothing about the result, so two of the cases that fit are run again for
    // their values: the total rounded down to FLT_MAX, and (0 - 2 x 3e38) / 2 = -3e38.
    SceneSettings settings = tiles(halfMax, 1, 0, 2, 1, halfUnitAtMax / 2);
    EXPECT_EQ(computeLayout(settings).tileTotalX, FLT_MAX);
    settings = boxes(0, 0, 0, 3e38f, 1, 1, 1, 1);
    EXPECT_EQ(computeLayout(settings).boxInnerHalfZ, -3e38f);
}

}  // namespace

}  // namespace vexil
