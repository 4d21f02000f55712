#include "textures/random_textures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/number_text.h"
#include "support/run_vexil.h"
#include "textures/texture_block.h"
#include "textures/texture_draw.h"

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

StepResult runStep(const SceneSettings& settings, const Clock& clock, std::string prefix = "Box")
{
    ChannelTable channels = memoryChannelTable();
    openChannel(channels, 2, "Box.dec");
    OutputChannel console = memoryChannel();
    writeRandomTextures(channels, console, settings, boxHalves(), namesFor(std::move(prefix)), clock);
    StepResult result;
    result.console = console.bytes;
    result.declarationsStillOpen = channels.open[2].has_value();
    if (result.declarationsStillOpen) result.lines = crLfLines(channels.open[2]->bytes);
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
    const std::vector<std::string> expected = {
        "",
        "#declare BoxTex1 = texture { ",
        "    wood",
        "    turbulence .9902591 ",
        "      color_map {",
        "      [0 .5 color red .3606857 green .9368525 blue .9154898",
        "      color red .8035441 green .993623 blue .2467979 ]",
        "      [.5 1 color red .8035441 green .993623 blue .2467979",
        "      color red .3606857 green .9368525 blue .9154898 ]",
        "      }",
        "    ambient .6527766 ",
        "    diffuse .2472234 ",
        "    phong .2392831 ",
        "    phong_size 55 ",
        "    reflection 0.0",
        "    scale < 1  1  .5 >",
        "    }",
    };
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

}  // namespace
