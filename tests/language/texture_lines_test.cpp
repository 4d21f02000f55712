// Textures in the current language: the colour in a pigment, the surface
// values in a finish, the pattern with the original noise and wave, and a
// plain colour's alpha as a filter with the surface kept as bright as
// version 1 shows it. The version-1 lines are the worked first textures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/stage_support.h"
#include "textures/worked_textures.h"

namespace vexil {
namespace {

TEST(TextureLines, WoodPattern)
{
    const std::vector<std::string> expected = {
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
    };
    EXPECT_EQ(translatedLines(2, woodTextureAt080002_80), expected);
}

// The reflection pick fell in a gap: the gap's empty line, and a reflection
// line of blanks, which says nothing. Gradient keeps its ramp wave.
TEST(TextureLines, GradientWithoutAReflectionText)
{
    const std::vector<std::string> version1 = {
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
    const std::vector<std::string> expected = {
        "",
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
    };
    EXPECT_EQ(translatedLines(2, version1), expected);
}

// Alpha .1295588 on a colour whose brightest part is .7147253: ambient and
// diffuse times (1 - .1295588 x .7147253) / (1 - .1295588) = 1.042460...,
// rounded to single and written with seven digits; no refraction value.
TEST(TextureLines, PlainColourWithAlpha)
{
    const std::vector<std::string> version1 = {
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
    const std::vector<std::string> expected = {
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
    };
    EXPECT_EQ(translatedLines(2, version1), expected);
}

// Alpha 0, or none at all (a first texture whose alpha pick fell in a gap),
// is no filter: the colour and the surface stay as they are. A scale of 0
// along an axis is 1, as the ray tracer would take it.
TEST(TextureLines, PlainColourWithoutAlpha)
{
    const std::vector<std::string> version1 = {
        "#declare Tex1 = texture { ",
        "    color red .5 green .25 blue .125  alpha 0.0",
        "    ambient .95 ",
        "    diffuse-.05 ",
        "    scale < 1  0  .5 >",
        "    }",
        "#declare Tex2 = texture { ",
        "    color red .5 green .25 blue .125  ",
        "    ambient .2 ",
        "    scale < 1  1  .5 >",
        "    }",
    };
    const std::vector<std::string> expected = {
        "#declare Tex1 = texture { ",
        "    pigment { color rgb <.5, .25, .125> }",
        "    finish {",
        "      ambient .95",
        "      diffuse -.05",
        "    }",
        "    scale <1, 1, .5>",
        "    }",
        "#declare Tex2 = texture { ",
        "    pigment { color rgb <.5, .25, .125> }",
        "    finish {",
        "      ambient .2",
        "    }",
        "    scale <1, 1, .5>",
        "    }",
    };
    EXPECT_EQ(translatedLines(2, version1), expected);
}

// The fixed textures end with their brace, without a scale.
TEST(TextureLines, FixedTexture)
{
    const std::vector<std::string> version1 = {
        "#declare Tile_Texture1 =",
        "texture {",
        "    color red .6 green .5 blue .5",
        "    ambient .2",
        "    diffuse .6",
        "    phong 1",
        "    phong_size 70",
        "}",
        "",
    };
    const std::vector<std::string> expected = {
        "#declare Tile_Texture1 =",
        "texture {",
        "    pigment { color rgb <.6, .5, .5> }",
        "    finish {",
        "      ambient .2",
        "      diffuse .6",
        "      phong 1",
        "      phong_size 70",
        "    }",
        "}",
        "",
    };
    EXPECT_EQ(translatedLines(2, version1), expected);
}

// Every pattern takes the original noise; wood and marble also their ramp wave.
TEST(TextureLines, EachPatternGetsItsModifiers)
{
    struct Case {
        std::string pattern, modifiers;
    };
    const Case cases[] = {
        {"wood", " ramp_wave noise_generator 1"}, {"granite", " noise_generator 1"},
        {"bozo", " noise_generator 1"},           {"marble", " ramp_wave noise_generator 1"},
        {"agate", " noise_generator 1"},          {"gradient", " noise_generator 1"},
        {"spotted", " noise_generator 1"},        {"leopard", " noise_generator 1"},
        {"onion", " noise_generator 1"},
    };
    for (const auto& c : cases) {
        auto lines = translatedLines(2, {"#declare T = texture { ", "    " + c.pattern, "    turbulence .5 ", "    }"});
        EXPECT_EQ(lines, (std::vector<std::string>{"#declare T = texture { ", "    pigment { " + c.pattern,
                                                   "      turbulence .5" + c.modifiers, "    }", "    }"}))
            << c.pattern;
    }
}

}  // namespace
}  // namespace vexil
