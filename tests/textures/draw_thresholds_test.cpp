// The ends of the reflection and alpha ranges: a pick of 1 to 8 gives the
// fixed text, 9 to 11 the drawn amount, and a pick between 8 and 9 or above
// 11 falls in a gap. Each end is tried with the pick that lies on it and with
// the nearest single on its other side. The clock readings that give those
// picks are worked out here from the generator's rules, written out again
// below (the step, the reseed, the clock's single), not taken from the
// program; the program then draws a texture at each of them, from a state
// whose low byte is the one earlier draws would have left.

#include "textures/texture_draw.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vexil {

namespace {

// ---- The generator's rules ----

constexpr std::uint32_t multiplier = 0xFD43FD;
constexpr std::uint32_t increment = 0xC39EC3;
constexpr std::uint32_t stateMask = 0xFFFFFF;

std::uint32_t stepped(std::uint32_t state) { return (state * multiplier + increment) & stateMask; }

// The multiplier is odd, so a step can be undone with its inverse modulo
// 2^24. Newton's iteration finds it: an odd number is its own inverse in its
// low 3 bits, and each round doubles the bits that are right (6, 12, 24).
std::uint32_t steppedBack(std::uint32_t state)
{
    std::uint32_t inverse = multiplier;
    for (int round = 0; round < 3; ++round) inverse *= 2 - multiplier * inverse;
    return ((state - increment) * inverse) & stateMask;
}

// The pick of the draw that makes `state`: v x 11 + 1 with v = state / 2^24
// is exactly (2^24 + 11 state) / 2^24, so the stored single is the nearest
// single of that whole number (ties to even, as integer conversion rounds),
// divided by 2^24.
float pickOf(std::uint32_t state) { return static_cast<float>(16777216u + 11u * state) / 16777216.0f; }

// The clock's single: the nearest single to hundredths / 100. The double
// quotient rounded to single may miss it by one (two roundings); of it and
// its neighbours the one nearest the quotient wins, the distance f x 100 - h
// being exact in a double (24 bits times 7).
float clockSingle(int hundredths)
{
    const float guess = static_cast<float>(hundredths / 100.0);
    float best = guess;
    for (float candidate : {std::nextafter(guess, 0.0f), std::nextafter(guess, 1e6f)}) {
        double distance = std::fabs(double(candidate) * 100 - hundredths);
        double bestDistance = std::fabs(double(best) * 100 - hundredths);
        bool even = (std::bit_cast<std::uint32_t>(candidate) & 1) == 0;
        if (distance < bestDistance || (distance == bestDistance && even)) best = candidate;
    }
    return best;
}

// The reseed keeps the low byte and puts W2 XOR W3 of the double above it.
std::uint32_t seedWordOf(float seconds)
{
    auto bits = std::bit_cast<std::uint64_t>(double(seconds));
    return static_cast<std::uint32_t>((bits >> 48) ^ ((bits >> 32) & 0xFFFF));
}

TimeOfDay readingOf(int hundredths)
{
    return {hundredths / 360000, hundredths / 6000 % 60, hundredths / 100 % 60, hundredths % 100};
}

// The first reading of the day (in hundredths) with each seed word: every one
// of the 65536 has one, since from 2^15 seconds on the readings, 0.01 s
// apart, meet every value of the 20 fraction bits that W3 and W2 hold.
const std::vector<int>& firstReadingWithSeedWord()
{
    static const std::vector<int> readings = [] {
        std::vector<int> first(65536, -1);
        for (int hundredths = 0; hundredths < 24 * 360000; ++hundredths) {
            int& reading = first[seedWordOf(clockSingle(hundredths))];
            if (reading < 0) reading = hundredths;
        }
        return first;
    }();
    return readings;
}

// The worked examples' readings and seed words (the state after the first
// reseed of a run is the seed word times 256) agree with the rules above.
TEST(DrawThresholdModel, GivesTheWorkedExamplesSeedWords)
{
    EXPECT_EQ(seedWordOf(clockSingle(2880280)), 0x606Fu);  // 08:00:02.80
    EXPECT_EQ(seedWordOf(clockSingle(2880885)), 0x62EAu);  // 08:00:08.85
    EXPECT_EQ(seedWordOf(clockSingle(2880038)), 0x60C4u);  // 08:00:00.38
    EXPECT_EQ(seedWordOf(clockSingle(5048119)), 0xE6CEu);  // 14:01:21.19
    EXPECT_EQ(clockSingle(8639999), 86399.9921875f);       // 23:59:59.99
    EXPECT_EQ(stepped(0x050000), 0xB49EC3u);               // the first draw of a run
    EXPECT_EQ(stepped(0xCDF641), 0u);                      // the one state before a draw of 0
    EXPECT_EQ(steppedBack(0xB49EC3), 0x050000u);
    EXPECT_EQ(pickOf(0), 1.0f);
}

// ---- The ends of the ranges ----

enum class Pick { reflection, alpha };
enum class Outcome { fixedText, amount, gap };

struct ThresholdCase {
    const char* what;
    Pick pick;
    float value;
    Outcome outcome;
};

void PrintTo(const ThresholdCase& c, std::ostream* out) { *out << c.what; }

const float above8 = std::nextafter(8.0f, 9.0f);
const float below9 = std::nextafter(9.0f, 8.0f);
const float above11 = std::nextafter(11.0f, 12.0f);

// No pick lies below 1: a draw of 0 gives exactly 1.
const ThresholdCase thresholdCases[] = {
    {"reflection 1", Pick::reflection, 1.0f, Outcome::fixedText},
    {"reflection 8", Pick::reflection, 8.0f, Outcome::fixedText},
    {"reflection just above 8", Pick::reflection, above8, Outcome::gap},
    {"reflection just below 9", Pick::reflection, below9, Outcome::gap},
    {"reflection 9", Pick::reflection, 9.0f, Outcome::amount},
    {"reflection 11", Pick::reflection, 11.0f, Outcome::amount},
    {"reflection just above 11", Pick::reflection, above11, Outcome::gap},
    {"alpha 1", Pick::alpha, 1.0f, Outcome::fixedText},
    {"alpha 8", Pick::alpha, 8.0f, Outcome::fixedText},
    {"alpha just above 8", Pick::alpha, above8, Outcome::gap},
    {"alpha just below 9", Pick::alpha, below9, Outcome::gap},
    {"alpha 9", Pick::alpha, 9.0f, Outcome::amount},
    {"alpha 11", Pick::alpha, 11.0f, Outcome::amount},
    {"alpha just above 11", Pick::alpha, above11, Outcome::gap},
};

// A state whose draw has the pick `value`: the draws near (value - 1) x 2^24 / 11.
std::optional<std::uint32_t> stateWithPick(float value)
{
    auto middle = static_cast<std::uint32_t>((double(value) - 1) * 16777216 / 11);
    for (std::uint32_t state = middle > 4 ? middle - 4 : 0; state <= middle + 4 && state <= stateMask; ++state)
        if (pickOf(state) == value) return state;
    return std::nullopt;
}

// A pick outside both ranges; only for the pick a case does not try.
bool inAGap(float pick) { return !(pick >= 1 && pick <= 8) && !(pick >= 9 && pick <= 11); }

struct DrawThreshold : testing::TestWithParam<ThresholdCase> {};

TEST_P(DrawThreshold, ChoosesTheTextOfItsRange)
{
    const ThresholdCase& c = GetParam();
    // The reflection pick is the first draw after the reseed, the alpha pick
    // the third: step back from the pick's state to the reseeded one.
    const int drawsAfterReseed = c.pick == Pick::reflection ? 1 : 3;
    std::optional<std::uint32_t> pickState = stateWithPick(c.value);
    ASSERT_TRUE(pickState) << "no draw gives the pick " << c.value;
    std::uint32_t reseeded = *pickState;
    for (int draw = 0; draw < drawsAfterReseed; ++draw) reseeded = steppedBack(reseeded);
    const int hundredths = firstReadingWithSeedWord()[reseeded >> 8];
    ASSERT_GE(hundredths, 0) << "no reading has the seed word " << (reseeded >> 8);
    const TimeOfDay reading = readingOf(hundredths);
    SCOPED_TRACE(testing::Message() << "reading " << reading.hours << ":" << reading.minutes << ":" << reading.seconds
                                    << "." << reading.hundredths << ", low byte " << (reseeded & 0xFF));
    const std::uint32_t otherState = c.pick == Pick::reflection ? stepped(stepped(stepped(reseeded)))
                                                                : stepped(reseeded);

    // The draws before leave the low byte; the texture's reseeds set the rest.
    TextureStep step;
    step.random.state = reseeded & 0xFF;
    step.reflectionText = "reflection of the texture before";
    step.alphaText = "alpha of the texture before";
    OutputChannel declarations = memoryChannel(2);
    TextureDraw draw = drawTexture(step, declarations, [&] { return reading; });

    const bool reflection = c.pick == Pick::reflection;
    EXPECT_EQ(reflection ? draw.reflectionPick : draw.alphaPick, c.value);
    EXPECT_EQ(reflection ? draw.alphaPick : draw.reflectionPick, pickOf(otherState));
    const std::string& text = reflection ? step.reflectionText : step.alphaText;
    const std::string word = reflection ? "reflection" : "alpha";
    switch (c.outcome) {
    case Outcome::fixedText: EXPECT_EQ(text, word + " 0.0"); break;
    case Outcome::amount:
        EXPECT_TRUE(text.starts_with(word + "  ")) << text;  // the amount's sign position is a blank
        EXPECT_EQ(text.find("texture before"), std::string::npos) << text;
        break;
    case Outcome::gap: EXPECT_EQ(text, word + " of the texture before"); break;
    }
    const int gapLines = (c.outcome == Outcome::gap) + inAGap(pickOf(otherState));
    EXPECT_EQ(declarations.bytes.size(), 2u * static_cast<std::size_t>(gapLines)) << "one empty line a gap";
}

INSTANTIATE_TEST_SUITE_P(EachEnd, DrawThreshold, testing::ValuesIn(thresholdCases), [](const auto& info) {
    std::string name;
    for (char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

// ---- The whole numbers drawn by rounding down ----

// The pattern pick, floor(v x 16) + 1, and the phong size, floor(v x 100) +
// 5, at the lowest and the highest draw of each of their values: v x 16 and
// v x 100 are exact, and must not be rounded before they are rounded down,
// where the highest draw of one value lies a hair below the next.
TEST(DrawnWholeNumbers, ChangeAtTheirDraws)
{
    struct Case {
        std::uint32_t state;  // of the draw
        int drawAfterReseed;  // after the second reseed: 1 the pattern pick, 4 the phong size
        float value;
    };
    std::vector<Case> cases;
    for (std::uint32_t pick = 1; pick <= 16; ++pick) {
        cases.push_back({(pick - 1) << 20, 1, float(pick)});
        cases.push_back({(pick << 20) - 1, 1, float(pick)});
    }
    // The lowest state of a phong size n + 5 is the least k with k x 100 >= n x 2^24.
    auto lowest = [](std::uint64_t n) { return static_cast<std::uint32_t>((n * 16777216 + 99) / 100); };
    for (std::uint64_t n = 0; n < 100; ++n) {
        cases.push_back({lowest(n), 4, float(n + 5)});
        cases.push_back({lowest(n + 1) - 1, 4, float(n + 5)});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << ", value " << c.value);
        std::uint32_t reseeded = c.state;
        for (int draw = 0; draw < c.drawAfterReseed; ++draw) reseeded = steppedBack(reseeded);
        // One reading for every reseed: the first also sets this seed word, and
        // its four draws lead to the low byte before the second.
        std::uint32_t start = reseeded;
        for (int draw = 0; draw < 4; ++draw) start = steppedBack(start);
        const int hundredths = firstReadingWithSeedWord()[reseeded >> 8];
        ASSERT_GE(hundredths, 0);
        const TimeOfDay reading = readingOf(hundredths);
        TextureStep step;
        step.random.state = start & 0xFF;
        OutputChannel declarations = memoryChannel(2);
        TextureDraw draw = drawTexture(step, declarations, [&] { return reading; });
        EXPECT_EQ(c.drawAfterReseed == 1 ? draw.patternPick : draw.phongSize, c.value);
    }
}

}  // namespace

}  // namespace vexil
