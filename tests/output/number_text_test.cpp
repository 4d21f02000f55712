#include "output/number_text.h"
#include "output/output_channel.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace vexil {

namespace {

struct NumberCase {
    float value;
    const char* item;  // the whole number item, trailing blank included
};

// The item texts that the generated files depend on, one class of rule per group.
const NumberCase numberCases[] = {
    // zero of either sign, small whole numbers
    {0.0f, " 0 "},
    {-0.0f, " 0 "},
    {1.0f, " 1 "},
    {-1.0f, "-1 "},
    // no "0" before the point
    {0.5f, " .5 "},
    {-0.25f, "-.25 "},
    {0.0001f, " .0001 "},
    // seven significant digits of the nearest single
    {1.01f, " 1.01 "},
    {12.5f, " 12.5 "},
    {-123.456f, "-123.456 "},
    {1.0f / 3.0f, " .3333333 "},
    {2.0f / 3.0f, " .6666667 "},
    // the eighth digit raises the seventh; halfway is raised
    {1234567.0f, " 1234567 "},
    {1234566.5f, " 1234567 "},
    {1.9999999f, " 2 "},
    // exponent notation from 10,000,000 on and for digits beyond the seventh place
    {12345678.0f, " 1.234568E+07 "},
    {10000000.0f, " 1E+07 "},
    {0.00123f, " .00123 "},
    {0.0123f, " .0123 "},
    {0.01234567f, " 1.234567E-02 "},
    {0.0000001f, " .0000001 "},
    {0.00000015f, " 1.5E-07 "},
    {0.00000001f, " 1E-08 "},
    {3.4E+38f, " 3.4E+38 "},
    // the ends of the single range, as bit patterns: subnormals need the most
    // places, the largest single the widest exponent
    {std::bit_cast<float>(0x00000001u), " 1.401298E-45 "},
    {std::bit_cast<float>(0x007fffffu), " 1.175494E-38 "},
    {std::bit_cast<float>(0x00800000u), " 1.175494E-38 "},
    {std::bit_cast<float>(0x7f7fffffu), " 3.402823E+38 "},
    {std::bit_cast<float>(0xff7fffffu), "-3.402823E+38 "},
};

TEST(NumberItem, RendersEveryTabledValueExactly)
{
    for (const auto& c : numberCases) {
        OutputChannel channel = memoryChannel();
        writeNumber(channel, c.value);
        EXPECT_EQ(channel.bytes, c.item) << "value bits " << std::hex << std::bit_cast<std::uint32_t>(c.value);
    }
}

TEST(NumberItem, TwiceOnePointZeroOneRoundedToSingle)
{
    float doubled = static_cast<float>(static_cast<long double>(1.01f) * 2);
    EXPECT_EQ(numberText(doubled), " 2.02");
}

TEST(NumberText, HasNoTrailingBlank)
{
    EXPECT_EQ(numberText(0.5f), " .5");
    EXPECT_EQ(numberText(-27.0f), "-27");
}

// Never produced by a run, but the text must not depend on stray memory.
TEST(NumberText, GivesNonFiniteValuesAFixedText)
{
    EXPECT_EQ(numberText(std::numeric_limits<float>::infinity()), " INF");
    EXPECT_EQ(numberText(-std::numeric_limits<float>::infinity()), "-INF");
    EXPECT_EQ(numberText(std::numeric_limits<float>::quiet_NaN()), " NAN");
}

struct IntegerCase {
    std::int64_t value;
    const char* item;
};

TEST(IntegerItem, RendersSignPositionAndDigits)
{
    const IntegerCase cases[] = {
        {0, " 0 "},
        {7, " 7 "},
        {-32768, "-32768 "},
        {32767, " 32767 "},
        // counters wider than 16 bits keep every digit
        {1000000, " 1000000 "},
        {-40000, "-40000 "},
        {INT64_MAX, " 9223372036854775807 "},
        {INT64_MIN, "-9223372036854775808 "},
    };
    for (const auto& c : cases) {
        OutputChannel channel = memoryChannel();
        writeInteger(channel, c.value);
        EXPECT_EQ(channel.bytes, c.item);
    }
}

// Every 16-bit value against the stream library's rendering of its magnitude.
TEST(IntegerText, MatchesAnIndependentRenderingOverThe16BitRange)
{
    for (int value = -32768; value <= 32767; ++value) {
        std::ostringstream magnitude;
        magnitude << (value < 0 ? -value : value);
        const std::string expected = (value < 0 ? "-" : " ") + magnitude.str();
        ASSERT_EQ(integerText(value), expected);
    }
}

// The value a number text shows, not the single behind it: .1 is 1/10 in
// the working precision, not the single nearest .1; seven digits at most.
TEST(ShownValue, IsTheDecimalOfTheText)
{
    EXPECT_EQ(shownValue(0.1f), Extended(1) / 10);
    EXPECT_NE(shownValue(0.1f), Extended(0.1f));
    EXPECT_EQ(shownValue(-0.25f), Extended(-0.25f));
    EXPECT_EQ(shownValue(0.1295588f), Extended(1295588) / 10000000);
    EXPECT_EQ(shownValue(12345678.0f), Extended(12345680));            // "1.234568E+07"
    EXPECT_EQ(shownValue(1e-8f), Extended(1) / 100000000);             // "1E-08"
    EXPECT_EQ(shownValue(0.99999994f), Extended(9999999) / 10000000);  // ".9999999"
    EXPECT_EQ(shownValue(0.0f), Extended(0));
    EXPECT_EQ(shownValue(1000000.0f), Extended(1000000));
}

}  // namespace

}  // namespace vexil
