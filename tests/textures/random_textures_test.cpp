#include "output/number_text.h"
#include "support/test_files.h"
#include "textures/random_textures.h"
#include "textures/texture_block.h"
#include "textures/texture_draw.h"
#include "textures/worked_textures.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vexil {

namespace {

// A clock that gives the same reading every time and counts how often it was read.
struct FixedClock {
    TimeOfDay time;
    int reads = 0;
    Clock clock()
    {
        return [this] {
            ++reads;
            return time;
        };
    }
};

// Gives each texture its own reading: the first six reads the first entry, and so on.
struct ClockPerTexture {
    std::vector<TimeOfDay> readings;
    int reads = 0;
    Clock clock()
    {
        return [this] {
            std::size_t texture = static_cast<std::size_t>(reads++ / 6);
            return readings[std::min(texture, readings.size() - 1)];
        };
    }
};

// Box 2 x 2 x 1 of the worked textures: half sizes 1, 1 and 0.5.
LayoutDimensions boxHalves()
{
    LayoutDimensions layout;
    layout.boxHalfX = 1;
    layout.boxHalfY = 1;
    layout.boxHalfZ = 0.5f;
    return layout;
}

SceneSettings gridOf(std::int16_t across, std::int16_t down, std::int16_t deep, std::string randomTextures = "Y")
{
    SceneSettings settings;
    settings.modeChoice = "A";
    settings.countAcross = across;
    settings.countDown = down;
    settings.countDeep = deep;
    settings.randomTextures = std::move(randomTextures);
    return settings;
}

OutputFileSet namesFor(std::string prefix)
{
    OutputFileSet files;
    files.declarationFileName = "Box.dec";
    files.texturePrefix = std::move(prefix);
    return files;
}

// What one run of the step leaves: the console line and the declarations' lines.
struct StepResult {
    std::string console;
    std::vector<std::string> lines;
    bool declarationsStillOpen = false;
};

StepResult runStep(const SceneSettings& settings, const Clock& clock, std::string prefix = "Box",
                   const LayoutDimensions& layout = boxHalves())
{
    ChannelTable channels = memoryChannelTable();
    openChannel(channels, 2, "Box.dec");
    OutputChannel console = memoryChannel();
    writeRandomTextures(channels, console,
                        {.settings = settings, .files = namesFor(std::move(prefix)), .layout = layout}, clock);
    StepResult result;
    result.console = console.bytes;
    result.declarationsStillOpen = channels.openChannels[2].has_value();
    if (result.declarationsStillOpen) result.lines = crLfLines(channels.openChannels[2]->bytes);
    return result;
}

std::vector<std::string> firstLines(const std::vector<std::string>& lines, std::size_t count)
{
    return {lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(count, lines.size()))};
}

// ---- The worked textures: the first texture of a run, all six readings equal ----

TEST(WorkedTexture, WoodAt080002_80)
{
    FixedClock clock{{8, 0, 2, 80}};
    StepResult result = runStep(gridOf(2, 2, 1), clock.clock());
    const std::vector<std::string>& expected = woodTextureAt080002_80;
    EXPECT_EQ(result.console, " 4 \r\n");
    EXPECT_EQ(firstLines(result.lines, expected.size()), expected);
    EXPECT_TRUE(result.declarationsStillOpen);
    EXPECT_EQ(clock.reads, 4 * 6);
}

TEST(WorkedTexture, PlainColourWithAlphaAndRefractionAt080008_85)
{
    FixedClock clock{{8, 0, 8, 85}};
    StepResult result = runStep(gridOf(2, 2, 1), clock.clock());
    const std::vector<std::string>& expected = plainTextureAt080008_85;
    EXPECT_EQ(firstLines(result.lines, expected.size()), expected);
}

// Worked by hand from the draw table. 14:01:21.19 is 5048119 hundredths, the
// single 50481.19140625; its double is 40E8A626 20000000, so the seed word
// is 40E8 XOR A626 = E6CE and the first reseed makes the state 0xE6CE00.
// Reflection pick 9.559637 (amount .1593701), alpha pick 2.874735 (so
// "alpha 0.0" and no refraction line), pattern pick 11: the plain colour,
// whose third group of draws is red .6418826, blue .4768602, green .991886
// in that order. The ambient .9705104 puts the diffuse (1 - ambient) - .1
// below zero, -.07051036507 written with its eighth digit raising the
// seventh. A box of 1 by 2 by 3 shows each half size in its own place.
TEST(WorkedTexture, PlainColourWithoutRefractionAt140121_19)
{
    FixedClock clock{{14, 1, 21, 19}};
    LayoutDimensions layout;
    layout.boxHalfX = 0.5f;
    layout.boxHalfY = 1;
    layout.boxHalfZ = 1.5f;
    StepResult result = runStep(gridOf(1, 1, 1), clock.clock(), "Crate", layout);
    const std::vector<std::string> expected = {
        "",
        "#declare CrateTex1 = texture { ",
        "    color red .6418826 green .991886 blue .4768602  alpha 0.0",
        "    ambient .9705104 ",
        "    diffuse-7.051037E-02 ",
        "    phong .3954569 ",
        "    phong_size 76 ",
        "    reflection  .1593701",
        "    scale < .5  1  1.5 >",
        "    }",
    };
    EXPECT_EQ(result.lines, expected);
    EXPECT_EQ(clock.reads, 6);
}

TEST(WorkedTexture, GradientAfterAReflectionGapAt080000_38)
{
    FixedClock clock{{8, 0, 0, 38}};
    StepResult result = runStep(gridOf(2, 2, 1), clock.clock());
    const std::vector<std::string>& expected = gradientTextureAt080000_38;
    EXPECT_EQ(firstLines(result.lines, expected.size()), expected);
}

// The picks behind the worked textures, as the draw stores them.
TEST(WorkedTexture, PicksOfTheFirstDraw)
{
    struct Case {
        TimeOfDay time;
        const char* reflectionPick;
        const char* alphaPick;
        float patternPick;
    };
    const Case cases[] = {
        {{8, 0, 2, 80}, " 2.302786", " 1.156825", 1},
        {{8, 0, 8, 85}, " 9.373663", " 10.82597", 11},
        {{8, 0, 0, 38}, " 8.61936", " 7.474741", 10},
    };
    for (const auto& c : cases) {
        FixedClock clock{c.time};
        TextureStep step;
        OutputChannel declarations = memoryChannel(2);
        TextureDraw draw = drawTexture(step, declarations, clock.clock());
        EXPECT_EQ(numberText(draw.reflectionPick), c.reflectionPick);
        EXPECT_EQ(numberText(draw.alphaPick), c.alphaPick);
        EXPECT_EQ(draw.patternPick, c.patternPick);
        EXPECT_EQ(step.textureNumber, 1);
        EXPECT_EQ(clock.reads, 6);
    }
}

// The second and third textures of the run at 08:00:02.80, worked by hand from
// the draw table. Every reading gives the seed word 0x606F, so each reseed
// sets the state's upper bits to 0x606F and keeps the low byte that the draws
// before left: the 19 draws of the first texture leave 0x25, so the second
// starts at 0x606F25; its 19 draws leave 0x7E, so the third starts at 0x606F7E.
// Second: reflection pick 8.955484 falls in the gap (an empty line, and the
// text "reflection 0.0" of the first stays); alpha pick 6.843486; the second
// reseed makes 0x606F79, whose draw .8260 (times 16, 13.22) gives the pattern
// pick 14, leopard; ambient .1587178, so the diffuse (1 - .1587178) - .1 is
// .7412822; phong 5.623734E-02, and .8641 times 100 gives the phong size 86 + 5.
// Third: reflection pick 9.498461 with the amount .7916551; alpha pick 9.819511;
// state 0x606FA2 after the second reseed, draw .3881 (6.21): pick 7, marble;
// ambient .3488033, diffuse .5511967, phong size draw .5354: 53 + 5. The colour values are the draws after
// the third to sixth reseeds, each a state over 2^24, in the order of the table.
TEST(TextureSequence, LaterTexturesContinueFromTheStateTheFirstLeft)
{
    FixedClock clock{{8, 0, 2, 80}};
    StepResult result = runStep(gridOf(3, 1, 1), clock.clock());
    const std::vector<std::string> expected = {
        "",
        "",
        "#declare BoxTex2 = texture { ",
        "    leopard",
        "    turbulence .7151356 ",
        "      color_map {",
        "      [0 .5 color red .3238127 green .4735101 blue .6830916",
        "      color red .5633942 green .3361037 blue .703575 ]",
        "      [.5 1 color red .5633942 green .3361037 blue .703575",
        "      color red .3238127 green .4735101 blue .6830916 ]",
        "      }",
        "    ambient .1587178 ",
        "    diffuse .7412822 ",
        "    phong 5.623734E-02 ",
        "    phong_size 91 ",
        "    reflection 0.0",
        "    scale < 1  1  .5 >",
        "    }",
        "",
        "#declare BoxTex3 = texture { ",
        "    marble",
        "    turbulence .3026088 ",
        "      color_map {",
        "      [0 .5 color red .3615029 green 1.825798E-02 blue .8514018",
        "      color red .3624939 green .8801437 blue 6.322563E-03 ]",
        "      [.5 1 color red .3624939 green .8801437 blue 6.322563E-03",
        "      color red .3615029 green 1.825798E-02 blue .8514018 ]",
        "      }",
        "    ambient .3488033 ",
        "    diffuse .5511967 ",
        "    phong .1696357 ",
        "    phong_size 58 ",
        "    reflection  .7916551",
        "    scale < 1  1  .5 >",
        "    }",
    };
    ASSERT_EQ(result.lines.size(), 17 + expected.size());
    EXPECT_EQ(std::vector<std::string>(result.lines.begin() + 17, result.lines.end()), expected);
    EXPECT_EQ(result.console, " 3 \r\n");
    EXPECT_EQ(clock.reads, 3 * 6);
}

// ---- The sixteen pattern picks ----

// The lines of the first texture from its name line to its closing brace.
std::vector<std::string> firstTextureBody(const std::vector<std::string>& lines)
{
    auto name = std::find_if(lines.begin(), lines.end(),
                             [](const std::string& line) { return line.starts_with("#declare "); });
    auto close = std::find(name, lines.end(), "    }");
    if (name == lines.end() || close == lines.end()) return {};
    return {name + 1, close + 1};
}

// One reading per pick, each giving the first texture of a run that pick.
TEST(PatternPick, EveryPickWritesItsBody)
{
    struct Case {
        TimeOfDay time;
        int pick;
        const char* firstLine;  // nullptr: the plain colour
        // A pattern's turbulence line and first colour-map line; a plain
        // colour's line up to its green item, and its ambient line.
        const char* secondLine;
        const char* thirdLine;
    };
    // Worked by hand: 08:00:00.hh is the single 28800.hh, whose seed word
    // (given with each case) the second reseed puts above the low byte 0xC4
    // that the first four draws leave; the draw after it, times 16, rounded
    // down, plus 1, is the pick. The ambient is the next draw; the plain red
    // is the first draw after the third reseed, the turbulence and the first
    // red the first two after the fourth, the first green and blue the first
    // after the fifth and the sixth. For example 08:00:00.21: seed word
    // 0x60D1, state 0x60D1C4, draw .05166 (times 16, .8265): pick 1.
    const Case cases[] = {
        {{8, 0, 0, 21},
         1,
         "    wood",
         "    turbulence 1.702303E-02 ",  // 0x60D1, draw .05166
         "      [0 .5 color red .186644 green .9636164 blue .9422537"},
        {{8, 0, 0, 14}, 2, nullptr, "    color red 7.124966E-02", "    ambient .1042842 "},  // 0x60D5, .1140
        {{8, 0, 0, 8},
         3,
         "    granite",
         "    turbulence .1416568 ",  // 0x60D9, .1763
         "      [0 .5 color red .4377426 green 8.825016E-02 blue .0668875"},
        {{8, 0, 0, 2}, 4, nullptr, "    color red .1958835", "    ambient .3553828 "},  // 0x60DD, .2386
        {{8, 0, 0, 29},
         5,
         "    bozo",
         "    turbulence .2202854 ",  // 0x60CE, .2549
         "      [0 .5 color red .967482 green .1668787 blue .145516"},
        {{8, 0, 0, 22}, 6, nullptr, "    color red .274512", "    ambient .8851222 "},  // 0x60D2, .3172
        {{8, 0, 0, 16},
         7,
         "    marble",
         "    turbulence .3449191 ",  // 0x60D6, .3796
         "      [0 .5 color red .2185806 green .2915125 blue .2701498"},
        {{8, 0, 0, 10}, 8, nullptr, "    color red .3991458", "    ambient .1362208 "},  // 0x60DA, .4419
        {{8, 0, 0, 4},
         9,
         "    agate",
         "    turbulence .4695529 ",  // 0x60DE, .5042
         "      [0 .5 color red .4696792 green .4161463 blue .3947836"},
        {{8, 0, 0, 24},
         10,
         "    gradient",
         "    turbulence .5481815 ",  // 0x60D3, .5828
         "      [0 .5 color red .9994186 green .4947748 blue .4734122"},
        {{8, 0, 0, 18}, 11, nullptr, "    color red .6024081", "    ambient .9170588 "},  // 0x60D7, .6451
        {{8, 0, 0, 11},
         12,
         "    spotted",
         "    turbulence .6728153 ",  // 0x60DB, .7075
         "      [0 .5 color red .2505172 green .6194086 blue .5980459"},
        {{8, 0, 0, 5}, 13, nullptr, "    color red .7270419", "    ambient .1681575 "},  // 0x60DF, .7698
        {{8, 0, 0, 13},
         14,
         "    leopard",
         "    turbulence .8137607 ",  // 0x60D4, .8484
         "      [0 .5 color red .4058059 green .760354 blue .7389914"},
        {{8, 0, 0, 7}, 15, nullptr, "    color red .8679873", "    ambient .3234462 "},  // 0x60D8, .9107
        {{8, 0, 0, 0},
         16,
         "    onion",
         "    turbulence .9383945 ",  // 0x60DC, .9730
         "      [0 .5 color red .6569046 green .8849878 blue .8636252"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("pick " + std::to_string(c.pick));
        FixedClock clock{c.time};
        TextureStep step;
        OutputChannel declarations = memoryChannel(2);
        TextureDraw draw = drawTexture(step, declarations, clock.clock());
        ASSERT_EQ(draw.patternPick, c.pick);
        writeTextureBlock(declarations, draw, step, "Box", boxHalves());
        std::vector<std::string> body = firstTextureBody(crLfLines(declarations.bytes));
        ASSERT_FALSE(body.empty());
        EXPECT_EQ(body.back(), "    }");
        EXPECT_EQ(body[body.size() - 2], "    scale < 1  1  .5 >");
        if (c.firstLine) {
            bool gradient = c.pick == 10;
            EXPECT_EQ(body.size(), gradient ? 16u : 15u);
            EXPECT_EQ(body[0], c.firstLine);
            if (gradient) {
                EXPECT_EQ(body[1], "    <0 1 0>");
            }
            EXPECT_EQ(body[gradient ? 2 : 1], c.secondLine);
            EXPECT_EQ(body[gradient ? 4 : 3], c.thirdLine);
        } else {
            EXPECT_TRUE(body[0].starts_with(std::string(c.secondLine) + " green")) << body[0];
            EXPECT_EQ(body[1], c.thirdLine);
        }
    }
}

// ---- Gaps of the reflection and alpha picks, and the alpha test ----

// 08:00:00.19: seed word 0x60D0, state 0x60D000; reflection pick 10.67582
// (amount .2612072), alpha pick 8.107859 in the gap; pattern pick 13.
TEST(PickGap, AlphaGapOnAPlainFirstTextureLeavesNoAlphaAndNoRefraction)
{
    FixedClock clock{{8, 0, 0, 19}};
    TextureStep step;
    OutputChannel declarations = memoryChannel(2);
    TextureDraw draw = drawTexture(step, declarations, clock.clock());
    ASSERT_EQ(numberText(draw.alphaPick), " 8.107859");
    ASSERT_EQ(draw.patternPick, 13);
    EXPECT_EQ(declarations.bytes, "\r\n");  // the gap's empty line, written at once
    writeTextureBlock(declarations, draw, step, "Box", boxHalves());
    std::vector<std::string> lines = crLfLines(declarations.bytes);
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[3], "    color red .7433535 green .4676245 blue .5786973  ");
    EXPECT_EQ(lines[8], "    reflection  .2612072");
    EXPECT_EQ(lines[9], "    scale < 1  1  .5 >");
}

// 08:00:00.05: seed word 0x60DF; alpha pick 3.399256 gives "alpha 0.0".
TEST(PickGap, AlphaOfZeroGivesNoRefraction)
{
    FixedClock clock{{8, 0, 0, 5}};
    StepResult result = runStep(gridOf(1, 1, 1), clock.clock());
    ASSERT_EQ(result.lines.size(), 10u);
    EXPECT_TRUE(result.lines[2].ends_with(" alpha 0.0"));
    EXPECT_EQ(result.lines[8], "    scale < 1  1  .5 >");
}

// The first texture (08:00:08.85) sets "reflection  .8975903" and "alpha  .1295588";
// the second starts at 0x60DC25 (the seed word of 08:00:00.00 above the low
// byte 0x25 of 19 draws), and its reflection pick 8.384974 falls in the gap.
TEST(PickGap, ReflectionGapOnALaterTextureRepeatsTheEarlierText)
{
    ClockPerTexture clock{{{8, 0, 8, 85}, {8, 0, 0, 0}}};
    StepResult result = runStep(gridOf(2, 1, 1), clock.clock());
    ASSERT_EQ(result.lines.size(), 11u + 1 + 10);
    EXPECT_EQ(result.lines[7], "    reflection  .8975903");
    EXPECT_EQ(result.lines[11], "");  // the gap's empty line
    EXPECT_EQ(result.lines[12], "");
    EXPECT_EQ(result.lines[13], "#declare BoxTex2 = texture { ");
    EXPECT_TRUE(result.lines[14].ends_with("  alpha 0.0"));  // its own alpha pick 3.427639
    EXPECT_EQ(result.lines[19], "    reflection  .8975903");
}

// A plain colour whose alpha pick falls in the gap reads the alpha text of the
// texture before, so it still gets its own refraction value. Here the
// reflection pick of the second texture falls in the gap too: 08:00:00.27
// gives the seed word 0x60CD, the second texture starts at 0x60CD25, its picks
// are 8.564402 and 8.136242, its pattern pick 13; blue .6876821 and
// refraction .2698041 are the second and fourth draws after its third reseed.
TEST(PickGap, AlphaGapOnALaterTextureRepeatsTheEarlierText)
{
    ClockPerTexture clock{{{8, 0, 8, 85}, {8, 0, 0, 27}}};
    OutputChannel declarations = memoryChannel(2);
    TextureStep step;
    drawTexture(step, declarations, clock.clock());
    declarations.bytes.clear();
    TextureDraw second = drawTexture(step, declarations, clock.clock());
    ASSERT_EQ(declarations.bytes, "\r\n\r\n");  // reflection gap, then alpha gap
    EXPECT_EQ(step.alphaText, "alpha  .1295588");
    writeTextureBlock(declarations, second, step, "Box", boxHalves());
    std::vector<std::string> lines = crLfLines(declarations.bytes);
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[3], "#declare BoxTex2 = texture { ");
    EXPECT_EQ(lines[4], "    color red .9440248 green 7.017457E-02 blue .6876821  alpha  .1295588");
    EXPECT_EQ(lines[9], "    reflection  .8975903");
    EXPECT_EQ(lines[10], "    refraction .2698041 ");
}

TEST(AlphaTest, ReadsFromTheEighthCharacterAtMostEighteen)
{
    struct Case {
        const char* alphaText;
        bool refraction;
    };
    const Case cases[] = {
        {"", false},
        {"alpha 0.0", false},
        {"alpha  .1295588", true},
        {"alpha  0", false},
        {"alpha  5.960464E-08", true},
        {"alpha 1", false},                     // seven characters: nothing to read
        {"alpha  .000000000000000001", false},  // the 1 is the 19th character read: beyond the 18
        {"alpha  .00000000000000001", true},    // the 1 is the 18th
    };
    for (const auto& c : cases) EXPECT_EQ(alphaGivesRefraction(c.alphaText), c.refraction) << c.alphaText;
}

// ---- The count and the loop ----

TEST(TextureCount, AZeroCountShowsZeroAndDrawsNothing)
{
    for (auto settings : {gridOf(0, 2, 2), gridOf(3, 0, 1), gridOf(3, 2, 0)}) {
        FixedClock clock{{8, 0, 2, 80}};
        StepResult result = runStep(settings, clock.clock());
        EXPECT_EQ(result.console, " 0 \r\n");
        EXPECT_TRUE(result.lines.empty());
        EXPECT_TRUE(result.declarationsStillOpen);
        EXPECT_EQ(clock.reads, 0);
    }
}

TEST(TextureCount, OnlyAYesAnswerAsksForTextures)
{
    for (const char* answer : {"", "N", "yes", " Y"}) {
        FixedClock clock{{8, 0, 2, 80}};
        StepResult result = runStep(gridOf(2, 2, 1, answer), clock.clock());
        EXPECT_EQ(result.console, "") << answer;
        EXPECT_TRUE(result.lines.empty()) << answer;
    }
    FixedClock clock{{8, 0, 2, 80}};
    EXPECT_EQ(runStep(gridOf(2, 2, 1, "y"), clock.clock()).console, " 4 \r\n");
}

// Two negative counts multiply to a positive count: that many textures, for a grid without boxes.
TEST(TextureCount, TwoNegativeCountsStillGiveTextures)
{
    FixedClock clock{{8, 0, 2, 80}};
    StepResult result = runStep(gridOf(-2, -1, 1), clock.clock());
    EXPECT_EQ(result.console, " 2 \r\n");
    EXPECT_EQ(std::count(result.lines.begin(), result.lines.end(), "#declare BoxTex1 = texture { "), 1);
    EXPECT_EQ(std::count(result.lines.begin(), result.lines.end(), "#declare BoxTex2 = texture { "), 1);
    EXPECT_EQ(clock.reads, 2 * 6);
}

// The product is not cut to 16 bits: it is shown whole, and a negative one writes nothing.
TEST(TextureCount, ProductsBeyondSixteenBits)
{
    FixedClock clock{{8, 0, 2, 80}};
    StepResult negative = runStep(gridOf(-32768, 32767, 32767), clock.clock());
    EXPECT_EQ(negative.console, "-35182224637952 \r\n");
    EXPECT_TRUE(negative.lines.empty());
    EXPECT_EQ(clock.reads, 0);

    // 200 x 200 wraps to -25536 in 16 bits; every one of the 40000 textures is written, in order.
    StepResult large = runStep(gridOf(200, 200, 1), clock.clock());
    EXPECT_EQ(large.console, " 40000 \r\n");
    std::int64_t expectedNumber = 1;
    for (const auto& line : large.lines) {
        if (line.starts_with("#declare ")) {
            ASSERT_EQ(line, "#declare BoxTex" + std::to_string(expectedNumber++) + " = texture { ");
        }
    }
    EXPECT_EQ(expectedNumber, 40001);
    EXPECT_EQ(clock.reads, 40000 * 6);
}

TEST(TextureName, AnEmptyPrefixLeavesTexAndTheNumber)
{
    FixedClock clock{{8, 0, 2, 80}};
    StepResult result = runStep(gridOf(1, 1, 1), clock.clock(), "");
    ASSERT_GE(result.lines.size(), 2u);
    EXPECT_EQ(result.lines[1], "#declare Tex1 = texture { ");
}

// An ambient above 0.9 makes the diffuse value negative. The offset is the
// single nearest -0.1, -13421773 / 2^27, so (1 - k / 2^24) - .1 for an
// ambient draw k is (8 (2^24 - k) - 13421773) / 2^27: exact in a single.
// 08:00:00.00: the second reseed makes 0x60DCC4, the pattern pick draws from
// it, and the ambient is 15921502 / 2^24 (.9489955): the diffuse is
// (8 x 855714 - 13421773) / 2^27 = -6576061 / 2^27, -.04899547249.
// 08:00:01.68: state 0x60B7C4, ambient 15311966 / 2^24 (.9126643): the
// diffuse is -1699773 / 2^27, -.01266429573, whose eighth digit raises the
// seventh and leaves six digits in fixed notation; the offset taken as the
// double nearest -0.1 would give -1.266429E-02.
TEST(TextureFinish, ANegativeDiffuseIsWrittenWithItsSign)
{
    struct Case {
        TimeOfDay time;
        float ambient, diffuse;
        const char* line;
    };
    const Case cases[] = {
        {{8, 0, 0, 0}, 15921502.0f / 16777216, -6576061.0f / 134217728, "    diffuse-4.899547E-02 "},
        {{8, 0, 1, 68}, 15311966.0f / 16777216, -1699773.0f / 134217728, "    diffuse-.0126643 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        FixedClock clock{c.time};
        TextureStep step;
        OutputChannel declarations = memoryChannel(2);
        TextureDraw draw = drawTexture(step, declarations, clock.clock());
        EXPECT_EQ(draw.ambient, c.ambient);
        EXPECT_EQ(draw.diffuse, c.diffuse);
        writeTextureBlock(declarations, draw, step, "Box", boxHalves());
        std::vector<std::string> lines = crLfLines(declarations.bytes);
        auto diffuse = std::find_if(lines.begin(), lines.end(),
                                    [](const std::string& line) { return line.starts_with("    diffuse"); });
        ASSERT_NE(diffuse, lines.end());
        EXPECT_EQ(*diffuse, c.line);
    }
}

}  // namespace

}  // namespace vexil
