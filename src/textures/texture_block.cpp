#include "textures/texture_block.h"

#include <array>

#include "output/number_text.h"
#include "output/text.h"
#include "random/text_to_number.h"

namespace vexil {

namespace {

// The first line of the body of each pattern pick 1 to 16; none for the plain colour.
constexpr std::array<const char*, 16> patternLines = {
    "    wood",   nullptr, "    granite",  nullptr,       "    bozo",    nullptr,
    "    marble", nullptr, "    agate",    "    gradient", nullptr,      "    spotted",
    nullptr,      "    leopard", nullptr,  "    onion",
};
constexpr int gradientPick = 10;

void writeFinish(OutputChannel& out, const TextureDraw& draw, const TextureStep& step)
{
    writeString(out, "    ambient");
    writeNumber(out, draw.ambient);
    endLine(out);
    writeString(out, "    diffuse");
    writeNumber(out, draw.diffuse);
    endLine(out);
    writeString(out, "    phong");
    writeNumber(out, draw.phong);
    endLine(out);
    writeString(out, "    phong_size");
    writeNumber(out, draw.phongSize);
    endLine(out);
    writeString(out, "    ");
    writeString(out, step.reflectionText);
    endLine(out);
}

void writeScaleAndClose(OutputChannel& out, const LayoutDimensions& layout)
{
    writeString(out, "    scale <");
    writeNumber(out, layout.boxHalfX);
    writeNumber(out, layout.boxHalfY);
    writeNumber(out, layout.boxHalfZ);
    writeString(out, ">");
    endLine(out);
    writeString(out, "    }");
    endLine(out);
}

void writePatternBlock(OutputChannel& out, const char* patternLine, bool gradient, const TextureDraw& draw,
                       const TextureStep& step, const LayoutDimensions& layout)
{
    writeString(out, patternLine);
    endLine(out);
    if (gradient) {
        writeString(out, "    <0 1 0>");
        endLine(out);
    }
    // The gradient's turbulence line is written like every other one: a
    // semicolon after the keyword is refused by the ray tracer.
    writeString(out, "    turbulence");
    writeNumber(out, draw.turbulence);
    endLine(out);
    writeString(out, "      color_map {");
    endLine(out);
    writeString(out, "      [0 .5 ");
    writeString(out, draw.firstColorText);
    endLine(out);
    writeString(out, "      ");
    writeString(out, draw.secondColorText);
    writeString(out, " ]");
    endLine(out);
    writeString(out, "      [.5 1 ");
    writeString(out, draw.secondColorText);
    endLine(out);
    writeString(out, "      ");
    writeString(out, draw.firstColorText);
    writeString(out, " ]");
    endLine(out);
    writeString(out, "      }");
    endLine(out);
    writeFinish(out, draw, step);
    writeScaleAndClose(out, layout);
}

void writePlainColorBlock(OutputChannel& out, const TextureDraw& draw, const TextureStep& step,
                          const LayoutDimensions& layout)
{
    // Green is the third value of its group of draws and blue the second.
    writeString(out, "    color red");
    writeNumber(out, draw.plainRed);
    writeString(out, "green");
    writeNumber(out, draw.plainGreen);
    writeString(out, "blue");
    writeNumber(out, draw.plainBlue);
    writeString(out, " ");
    writeString(out, step.alphaText);
    endLine(out);
    writeFinish(out, draw, step);
    if (alphaGivesRefraction(step.alphaText)) {
        writeString(out, "    refraction");
        writeNumber(out, draw.refraction);
        endLine(out);
    }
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
    writeString(out, "");
    endLine(out);
    writeString(out, "#declare ");
    writeString(out, texturePrefix);
    writeString(out, "Tex");
    writeString(out, trimLeading(integerText(step.textureNumber)));
    writeString(out, " = texture {");
    writeString(out, " ");
    endLine(out);

    int pick = static_cast<int>(draw.patternPick);
    if (pick < 1 || pick > 16) return;  // the draw always gives 1 to 16
    const char* patternLine = patternLines[pick - 1];
    if (patternLine)
        writePatternBlock(out, patternLine, pick == gradientPick, draw, step, layout);
    else
        writePlainColorBlock(out, draw, step, layout);
}

}  // namespace vexil
