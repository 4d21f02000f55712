#include "textures/random_textures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "output/number_text.h"
#include "support/test_files.h"
#include "textures/texture_block.h"
#include "textures/texture_draw.h"
#include "textures/worked_textures.h"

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
    writeRandomTextures(channels, console, settings, layout, namesFor(std::move(prefix)), clock);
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
    const std::vector<std::string> expected = {
        "",
        "#declare BoxTex1 = texture { ",
        "    color red .6249759 green .7147253 blue .2150804  alpha  .1295588",
        "    ambient .7087306 ",
        "    diffuse .1912694 ",
        "    phong .1182962 ",
        "    phong_size 77 ",
        "    reflection  .8975903",
        "    refraction .843415 ",
        "    scale < 1  1  .5 >",
        "    }",
    };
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

// The turbulence line of the gradient is written without the semicolon.
TEST(WorkedTexture, GradientAfterAReflectionGapAt080000_38)
{
    FixedClock clock{{8, 0, 0, 38}};
    StepResult result = runStep(gridOf(2, 2, 1), clock.clock());
    const std::vector<std::string> expected = {
        "",
        "",
        "#declare BoxTex1 = texture { ",
        "    gradient",
        "    <0 1 0>",
        "    turbulence .5644931 ",
        "      color_map {",
        "      [0 .5 color red .9036087 green .5110865 blue .4897238",
        "      color red .3779002 green .5365459 blue .7897208 ]",
        "      [.5 1 color red .3779002 green .5365459 blue .7897208",
        "      color red .9036087 green .5110865 blue .4897238 ]",
        "      }",
        "    ambient .1956996 ",
        "    diffuse .7043004 ",
        "    phong .8136392 ",
        "    phong_size 22 ",
        "    ",
        "    scale < 1  1  .5 >",
        "    }",
    };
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

// The second and third textures of the run at 08:00:02.80 (cross-checked with
// a separate model of the draws): the second starts from the low byte that the
// 19 draws of the first left, and its reflection pick 8.955484 falls in the gap.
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
    };
    const Case cases[] = {
        {{8, 0, 0, 21}, 1, "    wood"},    {{8, 0, 0, 14}, 2, nullptr},
        {{8, 0, 0, 8}, 3, "    granite"},  {{8, 0, 0, 2}, 4, nullptr},
        {{8, 0, 0, 29}, 5, "    bozo"},    {{8, 0, 0, 22}, 6, nullptr},
        {{8, 0, 0, 16}, 7, "    marble"},  {{8, 0, 0, 10}, 8, nullptr},
        {{8, 0, 0, 4}, 9, "    agate"},    {{8, 0, 0, 24}, 10, "    gradient"},
        {{8, 0, 0, 18}, 11, nullptr},      {{8, 0, 0, 11}, 12, "    spotted"},
        {{8, 0, 0, 5}, 13, nullptr},       {{8, 0, 0, 13}, 14, "    leopard"},
        {{8, 0, 0, 7}, 15, nullptr},       {{8, 0, 0, 0}, 16, "    onion"},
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
            EXPECT_EQ(body[gradient ? 2 : 1], "    turbulence" + numberText(draw.turbulence) + " ");
            EXPECT_EQ(body[gradient ? 4 : 3], "      [0 .5 " + std::string(std::string_view(draw.firstColorText)));
        } else {
            EXPECT_TRUE(body[0].starts_with("    color red" + numberText(draw.plainRed) + " green"));
            EXPECT_EQ(body[1], "    ambient" + numberText(draw.ambient) + " ");
        }
    }
}

// ---- Gaps of the reflection and alpha picks, and the alpha test ----

TEST(PickGap, AlphaGapOnAPlainFirstTextureLeavesNoAlphaAndNoRefraction)
{
    FixedClock clock{{8, 0, 0, 19}};
    TextureStep step;
    OutputChannel declarations = memoryChannel(2);
    TextureDraw draw = drawTexture(step, declarations, clock.clock());
    ASSERT_TRUE(draw.alphaPick > 11 || (draw.alphaPick > 8 && draw.alphaPick < 9));
    ASSERT_EQ(draw.patternPick, 13);
    EXPECT_EQ(declarations.bytes, "\r\n");  // the gap's empty line, written at once
    writeTextureBlock(declarations, draw, step, "Box", boxHalves());
    std::vector<std::string> lines = crLfLines(declarations.bytes);
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[3], "    color red" + numberText(draw.plainRed) + " green" + numberText(draw.plainGreen) +
                            " blue" + numberText(draw.plainBlue) + "  ");
    EXPECT_TRUE(lines[8].starts_with("    reflection "));
    EXPECT_EQ(lines[9], "    scale < 1  1  .5 >");
}

TEST(PickGap, AlphaOfZeroGivesNoRefraction)
{
    FixedClock clock{{8, 0, 0, 5}};
    StepResult result = runStep(gridOf(1, 1, 1), clock.clock());
    ASSERT_EQ(result.lines.size(), 10u);
    EXPECT_TRUE(result.lines[2].ends_with(" alpha 0.0"));
    EXPECT_EQ(result.lines[8], "    scale < 1  1  .5 >");
}

// The first texture (08:00:08.85) sets "reflection  .8975903" and "alpha  .1295588".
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
// reflection pick of the second texture falls in the gap too.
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
    EXPECT_TRUE(lines[4].ends_with(numberText(second.plainBlue) + "  alpha  .1295588"));
    EXPECT_EQ(lines[9], "    reflection  .8975903");
    EXPECT_EQ(lines[10], "    refraction" + numberText(second.refraction) + " ");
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
        {"alpha 1", false},                          // seven characters: nothing to read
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

// An ambient above 0.9 makes the diffuse value negative.
TEST(TextureFinish, ANegativeDiffuseIsWrittenWithItsSign)
{
    FixedClock clock{{8, 0, 0, 0}};
    TextureStep step;
    OutputChannel declarations = memoryChannel(2);
    TextureDraw draw = drawTexture(step, declarations, clock.clock());
    ASSERT_GT(draw.ambient, 0.9f);
    EXPECT_EQ(draw.diffuse, static_cast<float>((1.0L - draw.ambient) + -0.1f));
    writeTextureBlock(declarations, draw, step, "Box", boxHalves());
    std::vector<std::string> lines = crLfLines(declarations.bytes);
    auto diffuse = std::find_if(lines.begin(), lines.end(),
                                [](const std::string& line) { return line.starts_with("    diffuse"); });
    ASSERT_NE(diffuse, lines.end());
    EXPECT_EQ(*diffuse, "    diffuse" + numberText(draw.diffuse) + " ");
    EXPECT_TRUE(diffuse->starts_with("    diffuse-"));
}

}  // namespace

}  // namespace vexil
