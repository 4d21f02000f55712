// Random textures in POV-Ray 3.7's language: the colour in a pigment, the
// surface values in a finish, each pattern with the original noise and wave,
// and a plain colour's alpha as a filter, with ambient and diffuse scaled so
// that the surface stays as bright as version 1 shows it; the boundaries of
// that scaling at an alpha of 0 and near 1.

#include "output/channel_table.h"
#include "support/test_files.h"
#include "textures/random_textures.h"
#include "textures/texture_block_37.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vexil {
namespace {

// Box 2 x 2 x 1: half sizes 1, 1 and .5.
LayoutDimensions boxHalves(float z = .5f)
{
    LayoutDimensions layout;
    layout.boxHalfX = 1;
    layout.boxHalfY = 1;
    layout.boxHalfZ = z;
    return layout;
}

std::vector<std::string> blockLines(const TextureDraw& draw, const TextureStep& step,
                                    const LayoutDimensions& layout = boxHalves())
{
    OutputChannel out = memoryChannel(2);
    writeTextureBlock37(out, draw, step, "Box", layout);
    return crLfLines(out.bytes);
}

// The first texture of a run whose clock readings are all 08:00:02.80, drawn
// and declared by the run's step (its version-1 form: textures/worked_textures.h).
TEST(TextureBlock37, WoodPatternOfTheWorkedTexture)
{
    ChannelTable channels = memoryChannelTable();
    openChannel(channels, 2, "Box.dec");
    OutputChannel console = memoryChannel();
    RunRecords run;
    run.settings.modeChoice = "A";
    run.settings.countAcross = run.settings.countDown = run.settings.countDeep = 1;
    run.settings.randomTextures = "Y";
    run.files.texturePrefix = "Box";
    run.layout = boxHalves();
    writeRandomTextures(
        channels, console, run,
        [] {
            return TimeOfDay{8, 0, 2, 80};
        },
        silentProgress(), writeTextureBlock37);
    EXPECT_EQ(crLfLines(channels.openChannels[2]->bytes), (std::vector<std::string>{
                                                              "",
                                                              "#declare BoxTex1 = texture { ",
                                                              "    pigment { wood",
                                                              "      turbulence .9902591 ramp_wave noise_generator 1",
                                                              "      color_map {",
                                                              "      [0 .5 color rgb <.3606857, .9368525, .9154898>",
                                                              "      color rgb <.8035441, .993623, .2467979> ]",
                                                              "      [.5 1 color rgb <.8035441, .993623, .2467979>",
                                                              "      color rgb <.3606857, .9368525, .9154898> ]",
                                                              "      }",
                                                              "    }",
                                                              "    finish {",
                                                              "      ambient .6527766",
                                                              "      diffuse .2472234",
                                                              "      phong .2392831",
                                                              "      phong_size 55",
                                                              "      reflection 0.0",
                                                              "    }",
                                                              "    scale <1, 1, .5>",
                                                              "    }",
                                                          }));
}

TextureDraw patternDraw(int pick)
{
    TextureDraw draw;
    draw.patternPick = static_cast<float>(pick);
    draw.turbulence = .5644931f;
    draw.firstRed = .9036087f, draw.firstGreen = .5110865f, draw.firstBlue = .4897238f;
    draw.secondRed = .3779002f, draw.secondGreen = .5365459f, draw.secondBlue = .7897208f;
    draw.ambient = .1956996f, draw.diffuse = .7043004f, draw.phong = .8136392f, draw.phongSize = 22;
    return draw;
}

TextureStep firstStep()
{
    TextureStep step;
    step.textureNumber = 1;
    return step;
}

// A gradient with its direction, on a first texture whose reflection pick
// fell in a gap: no reflection text, so no reflection value.
TEST(TextureBlock37, GradientWithoutAReflectionText)
{
    EXPECT_EQ(blockLines(patternDraw(10), firstStep()), (std::vector<std::string>{
                                                            "",
                                                            "#declare BoxTex1 = texture { ",
                                                            "    pigment { gradient",
                                                            "      <0, 1, 0>",
                                                            "      turbulence .5644931 noise_generator 1",
                                                            "      color_map {",
                                                            "      [0 .5 color rgb <.9036087, .5110865, .4897238>",
                                                            "      color rgb <.3779002, .5365459, .7897208> ]",
                                                            "      [.5 1 color rgb <.3779002, .5365459, .7897208>",
                                                            "      color rgb <.9036087, .5110865, .4897238> ]",
                                                            "      }",
                                                            "    }",
                                                            "    finish {",
                                                            "      ambient .1956996",
                                                            "      diffuse .7043004",
                                                            "      phong .8136392",
                                                            "      phong_size 22",
                                                            "    }",
                                                            "    scale <1, 1, .5>",
                                                            "    }",
                                                        }));
}

// Every pick: nine patterns, each with the original noise, wood and marble
// also with their ramp wave; the seven picks between them a plain colour.
TEST(TextureBlock37, EachPickWritesItsPigment)
{
    struct Case {
        int pick;
        std::string pigment, turbulence;  // turbulence empty for a plain colour
    };
    const std::string noise = "      turbulence .5644931 noise_generator 1";
    const std::string ramp = "      turbulence .5644931 ramp_wave noise_generator 1";
    const std::string plain = "    pigment { color rgb <0, 0, 0> }";
    const Case cases[] = {
        {1, "    pigment { wood", ramp},
        {2, plain, ""},
        {3, "    pigment { granite", noise},
        {4, plain, ""},
        {5, "    pigment { bozo", noise},
        {6, plain, ""},
        {7, "    pigment { marble", ramp},
        {8, plain, ""},
        {9, "    pigment { agate", noise},
        {10, "    pigment { gradient", noise},
        {11, plain, ""},
        {12, "    pigment { spotted", noise},
        {13, plain, ""},
        {14, "    pigment { leopard", noise},
        {15, plain, ""},
        {16, "    pigment { onion", noise},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pick);
        const std::vector<std::string> lines = blockLines(patternDraw(c.pick), firstStep());
        ASSERT_GE(lines.size(), 5u);
        EXPECT_EQ(lines[2], c.pigment);
        if (!c.turbulence.empty())
            EXPECT_EQ(lines[c.pick == 10 ? 4 : 3], c.turbulence);
        else
            EXPECT_EQ(lines[3], "    finish {");
    }
    // A pick outside 1 to 16 leaves the texture at its name line, as in version 1.
    EXPECT_EQ(blockLines(patternDraw(17), firstStep()).size(), 2u);
    EXPECT_EQ(blockLines(patternDraw(0), firstStep()).size(), 2u);
}

TextureDraw plainDraw(float red, float green, float blue, float ambient, float diffuse)
{
    TextureDraw draw;
    draw.patternPick = 2;
    draw.plainRed = red, draw.plainGreen = green, draw.plainBlue = blue;
    draw.ambient = ambient, draw.diffuse = diffuse, draw.phong = .1182962f, draw.phongSize = 77;
    draw.refraction = .843415f;
    return draw;
}

TextureStep stepWithAlpha(const std::string& text, float amount)
{
    TextureStep step = firstStep();
    step.alphaText = text;
    step.alphaOfText = amount;
    step.reflectionText = "reflection  .8975903";
    step.reflectionOfText = .8975903f;
    return step;
}

// Alpha .1295588 on a colour whose brightest part is .7147253: ambient and
// diffuse times (1 - .1295588 x .7147253) / (1 - .1295588) = 1.042460...,
// rounded to single and written with seven digits; no refraction value.
TEST(TextureBlock37, PlainColourWithAlpha)
{
    const TextureDraw draw = plainDraw(.6249759f, .7147253f, .2150804f, .7087306f, .1912694f);
    EXPECT_EQ(blockLines(draw, stepWithAlpha("alpha  .1295588", .1295588f)),
              (std::vector<std::string>{
                  "",
                  "#declare BoxTex1 = texture { ",
                  "    pigment { color rgbf <.6249759, .7147253, .2150804, .1295588> }",
                  "    finish {",
                  "      ambient .7388241",
                  "      diffuse .1993909",
                  "      phong .1182962",
                  "      phong_size 77",
                  "      reflection .8975903",
                  "    }",
                  "    scale <1, 1, .5>",
                  "    }",
              }));
}

// "alpha 0.0", or no alpha text at all (a first texture whose pick fell in a
// gap), is no filter: the colour and the surface stay as they are. A scale
// of 0 along an axis is 1, as the ray tracer would take it.
TEST(TextureBlock37, PlainColourWithoutAlpha)
{
    const TextureDraw draw = plainDraw(.5f, .25f, .125f, .95f, -.05f);
    for (const std::string& alpha : {std::string("alpha 0.0"), std::string()}) {
        SCOPED_TRACE(alpha);
        TextureStep step = stepWithAlpha(alpha, 0);
        step.reflectionText = "reflection 0.0";
        step.reflectionOfText = 0;
        EXPECT_EQ(blockLines(draw, step, boxHalves(0)), (std::vector<std::string>{
                                                            "",
                                                            "#declare BoxTex1 = texture { ",
                                                            "    pigment { color rgb <.5, .25, .125> }",
                                                            "    finish {",
                                                            "      ambient .95",
                                                            "      diffuse -.05",
                                                            "      phong .1182962",
                                                            "      phong_size 77",
                                                            "      reflection 0.0",
                                                            "    }",
                                                            "    scale <1, 1, 1>",
                                                            "    }",
                                                        }));
    }
}

// The scale is the box's half sizes, each with its sign; a scale of 0 along
// any one axis is 1 there alone. The same in a pattern and in a plain colour.
TEST(TextureBlock37, AScaleOfZeroIsOneAlongThatAxisAlone)
{
    struct Case {
        float x, y, z;
        const char* line;
    };
    const Case cases[] = {
        {0, 2, .5f, "    scale <1, 2, .5>"},    {2, 0, .5f, "    scale <2, 1, .5>"},
        {2, .25f, 0, "    scale <2, .25, 1>"},  {-2, .25f, -.5f, "    scale <-2, .25, -.5>"},
        {-0.0f, -1, 0, "    scale <1, -1, 1>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        LayoutDimensions layout;
        layout.boxHalfX = c.x, layout.boxHalfY = c.y, layout.boxHalfZ = c.z;
        for (const std::vector<std::string>& lines :
             {blockLines(patternDraw(1), firstStep(), layout),
              blockLines(plainDraw(.5f, .25f, .125f, .95f, -.05f), stepWithAlpha("alpha 0.0", 0), layout)}) {
            ASSERT_GE(lines.size(), 2u);
            EXPECT_EQ(lines[lines.size() - 2], c.line);
        }
    }
}

// On each side of the two ends of the filter: an alpha of 0 is none, the
// smallest shown is one and hardly scales; .9999999 scales by 5000000.5;
// an alpha of 1 hides the surface, which is left unscaled.
// The colour's brightest part is .5; ambient .2 and diffuse .6.
TEST(TextureBlock37, AlphaAtTheEndsOfTheFilter)
{
    struct Case {
        float alpha;
        std::string alphaText, pigment, ambient, diffuse;
    };
    const Case cases[] = {
        {0, "alpha  0", "    pigment { color rgb <.5, .25, .125> }", ".2", ".6"},
        {1e-8f, "alpha  1E-08", "    pigment { color rgbf <.5, .25, .125, 1E-08> }", ".2", ".6"},
        {.5f, "alpha  .5", "    pigment { color rgbf <.5, .25, .125, .5> }", ".3", ".9"},
        // (1 - .9999999 x .5) / (1 - .9999999): ambient 1000000.1 and diffuse
        // 3000000.3, stored as singles and shown with seven digits.
        {.9999999f, "alpha  .9999999", "    pigment { color rgbf <.5, .25, .125, .9999999> }", "1000000", "3000000"},
        // The largest single below 1, the largest amount a draw gives, shows as .9999999 too.
        {.99999994f, "alpha  .9999999", "    pigment { color rgbf <.5, .25, .125, .9999999> }", "1000000", "3000000"},
        // A filter of 1, which no draw gives, shows nothing of the surface: nothing to scale.
        {1, "alpha  1", "    pigment { color rgbf <.5, .25, .125, 1> }", ".2", ".6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alphaText);
        const std::vector<std::string> lines = blockLines(plainDraw(.5f, .25f, .125f, .2f, .6f),
                                                          stepWithAlpha(c.alphaText, c.alpha));
        ASSERT_GE(lines.size(), 6u);
        EXPECT_EQ(lines[2], c.pigment);
        EXPECT_EQ(lines[4], "      ambient " + c.ambient);
        EXPECT_EQ(lines[5], "      diffuse " + c.diffuse);
    }
}

// The brightest part is the largest of the three, whichever it is; the
// factor is that of the shown values.
TEST(TextureBlock37, TheBrightestPartIsTheLargestOfTheThree)
{
    for (const TextureDraw& draw : {plainDraw(.5f, .25f, .125f, .2f, .6f), plainDraw(.25f, .5f, .125f, .2f, .6f),
                                    plainDraw(.125f, .25f, .5f, .2f, .6f)}) {
        const std::vector<std::string> lines = blockLines(draw, stepWithAlpha("alpha  .5", .5f));
        ASSERT_GE(lines.size(), 6u);
        EXPECT_EQ(lines[4], "      ambient .3");  // .2 x (1 - .5 x .5) / (1 - .5)
    }
    EXPECT_EQ(toSingle(alphaFactor(Extended(1) / 2, Extended(1) / 2)), 1.5f);
    EXPECT_EQ(toSingle(alphaFactor(0, Extended(3) / 4)), 1.0f);
}

// The reflection value: the fixed text, a drawn amount (of 0 too), or none.
TEST(TextureBlock37, ReflectionValues)
{
    struct Case {
        std::string text;
        float amount;
        std::string line;  // empty: none
    };
    const Case cases[] = {
        {"reflection 0.0", 0, "      reflection 0.0"},
        {"reflection  0", 0, "      reflection 0"},
        {"reflection  .25", .25f, "      reflection .25"},
        {"", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TextureStep step = firstStep();
        step.reflectionText = c.text;
        step.reflectionOfText = c.amount;
        const std::vector<std::string> lines = blockLines(patternDraw(1), step);
        ASSERT_GE(lines.size(), 18u);
        EXPECT_EQ(lines[16], c.line.empty() ? "    }" : c.line);
    }
}

}  // namespace
}  // namespace vexil
