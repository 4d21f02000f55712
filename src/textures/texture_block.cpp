#include "textures/texture_block.h"

#include "output/line_writer.h"
#include "output/number_text.h"
#include "output/text.h"
#include "random/text_to_number.h"
#include "textures/color_text.h"

#include <array>

namespace vexil {

namespace {

// The first line of the body of each pattern pick 1 to 16; none for the plain colour.
constexpr std::array<const char*, 16> patternLines = {
    "    wood",  nullptr,        "    granite", nullptr,       "    bozo", nullptr,       "    marble", nullptr,
    "    agate", "    gradient", nullptr,       "    spotted", nullptr,    "    leopard", nullptr,      "    onion",
};
constexpr int gradientPick = 10;

void writeFinish(OutputChannel& out, const TextureDraw& draw, const TextureStep& step)
{
    writeLine(out, "    ambient", draw.ambient);
    writeLine(out, "    diffuse", draw.diffuse);
    writeLine(out, "    phong", draw.phong);
    writeLine(out, "    phong_size", draw.phongSize);
    writeLine(out, "    ", step.reflectionText);
}

void writeScaleAndClose(OutputChannel& out, const LayoutDimensions& layout)
{
    writeLine(out, "    scale <", layout.boxHalfX, layout.boxHalfY, layout.boxHalfZ, ">");
    writeLine(out, "    }");
}

// "color red R green G blue B", each number without its sign position's blank.
ColorText colorWords(float red, float green, float blue)
{
    ColorText text;
    appendText(text, "color red ");
    appendPlainNumber(text, red);
    appendText(text, " green ");
    appendPlainNumber(text, green);
    appendText(text, " blue ");
    appendPlainNumber(text, blue);
    return text;
}

void writePatternBlock(OutputChannel& out, const char* patternLine, bool gradient, const TextureDraw& draw,
                       const TextureStep& step, const LayoutDimensions& layout)
{
    const ColorText first = colorWords(draw.firstRed, draw.firstGreen, draw.firstBlue);
    const ColorText second = colorWords(draw.secondRed, draw.secondGreen, draw.secondBlue);
    writeLine(out, patternLine);
    if (gradient) writeLine(out, "    <0 1 0>");
    // The gradient's turbulence line is written like every other one: a
    // semicolon after the keyword is refused by the ray tracer.
    writeLine(out, "    turbulence", draw.turbulence);
    writeLine(out, "      color_map {");
    writeLine(out, "      [0 .5 ", first);
    writeLine(out, "      ", second, " ]");
    writeLine(out, "      [.5 1 ", second);
    writeLine(out, "      ", first, " ]");
    writeLine(out, "      }");
    writeFinish(out, draw, step);
    writeScaleAndClose(out, layout);
}

void writePlainColorBlock(OutputChannel& out, const TextureDraw& draw, const TextureStep& step,
                          const LayoutDimensions& layout)
{
    // Green is the third value of its group of draws and blue the second.
    const float red = draw.plainRed, green = draw.plainGreen, blue = draw.plainBlue;
    writeLine(out, "    color red", red, "green", green, "blue", blue, " ", step.alphaText);
    writeFinish(out, draw, step);
    if (alphaGivesRefraction(step.alphaText)) writeLine(out, "    refraction", draw.refraction);
    writeScaleAndClose(out, layout);
}

}  // namespace

bool alphaGivesRefraction(std::string_view alphaText)
{
    // "alpha 0.0" leaves ".0"; "alpha " and a number text leave the digits.
    std::string_view digits = alphaText.size() > 7 ? alphaText.substr(7, 18) : std::string_view();
    return textToNumber(digits) != 0;
}

void writeTextureBlock(OutputChannel& declarations, const TextureDraw& draw, const TextureStep& step,
                       std::string_view texturePrefix, const LayoutDimensions& layout)
{
    OutputChannel& out = declarations;
    const std::string number = trimLeading(integerText(step.textureNumber));
    writeLine(out, "");
    writeLine(out, "#declare ", texturePrefix, "Tex", number, " = texture {", " ");

    int pick = static_cast<int>(draw.patternPick);
    if (pick < 1 || pick > 16) return;  // the draw always gives 1 to 16
    const char* patternLine = patternLines[static_cast<std::size_t>(pick - 1)];
    if (patternLine)
        writePatternBlock(out, patternLine, pick == gradientPick, draw, step, layout);
    else
        writePlainColorBlock(out, draw, step, layout);
}

}  // namespace vexil
