#include "textures/texture_block_37.h"

#include "output/line_writer.h"
#include "output/number_text.h"
#include "output/text.h"
#include "textures/color_text.h"

#include <array>

namespace vexil {

namespace {

struct Pattern37 {
    std::string_view name;       // empty for the plain colour
    std::string_view modifiers;  // put after the pattern's turbulence
};

// Each pattern pick 1 to 16, in the places of version 1's pattern lines.
constexpr std::array<Pattern37, 16> patterns = {{
    {"wood", " ramp_wave noise_generator 1"},
    {},
    {"granite", " noise_generator 1"},
    {},
    {"bozo", " noise_generator 1"},
    {},
    {"marble", " ramp_wave noise_generator 1"},
    {},
    {"agate", " noise_generator 1"},
    {"gradient", " noise_generator 1"},
    {},
    {"spotted", " noise_generator 1"},
    {},
    {"leopard", " noise_generator 1"},
    {},
    {"onion", " noise_generator 1"},
}};
constexpr int gradientPick = 10;

void writeFinish37(OutputChannel& out, float ambient, float diffuse, const TextureDraw& draw, const TextureStep& step)
{
    writeLine(out, "    finish {");
    writeLine(out, "      ambient ", PlainNumber{ambient});
    writeLine(out, "      diffuse ", PlainNumber{diffuse});
    writeLine(out, "      phong ", PlainNumber{draw.phong});
    writeLine(out, "      phong_size ", PlainNumber{draw.phongSize});
    // An empty reflection text (a first texture whose pick fell in a gap) says nothing.
    if (step.reflectionText == fixedReflectionText)
        writeLine(out, "      reflection 0.0");
    else if (!step.reflectionText.empty())
        writeLine(out, "      reflection ", PlainNumber{step.reflectionOfText});
    writeLine(out, "    }");
}

// A pattern scaled by 0 along an axis is the same along it at any scale; the
// ray tracer would take 1 there and warn.
float scaleOrOne(float scale) { return scale == 0 ? 1.0f : scale; }

void writeScaleAndClose37(OutputChannel& out, const LayoutDimensions& layout)
{
    writeLine(out, "    scale ",
              vectorItem(scaleOrOne(layout.boxHalfX), scaleOrOne(layout.boxHalfY), scaleOrOne(layout.boxHalfZ)));
    writeLine(out, "    }");
}

// "color rgb <R, G, B>", the numbers plain.
ColorText rgbText(float red, float green, float blue)
{
    ColorText text;
    appendText(text, "color rgb <");
    appendPlainNumber(text, red);
    appendText(text, ", ");
    appendPlainNumber(text, green);
    appendText(text, ", ");
    appendPlainNumber(text, blue);
    appendText(text, ">");
    return text;
}

void writePatternBlock37(OutputChannel& out, const Pattern37& pattern, bool gradient, const TextureDraw& draw,
                         const TextureStep& step, const LayoutDimensions& layout)
{
    const ColorText first = rgbText(draw.firstRed, draw.firstGreen, draw.firstBlue);
    const ColorText second = rgbText(draw.secondRed, draw.secondGreen, draw.secondBlue);
    writeLine(out, "    pigment { ", pattern.name);
    if (gradient) writeLine(out, "      <0, 1, 0>");
    writeLine(out, "      turbulence ", PlainNumber{draw.turbulence}, pattern.modifiers);
    writeLine(out, "      color_map {");
    writeLine(out, "      [0 .5 ", first);
    writeLine(out, "      ", second, " ]");
    writeLine(out, "      [.5 1 ", second);
    writeLine(out, "      ", first, " ]");
    writeLine(out, "      }");
    writeLine(out, "    }");
    writeFinish37(out, draw.ambient, draw.diffuse, draw, step);
    writeScaleAndClose37(out, layout);
}

void writePlainColorBlock37(OutputChannel& out, const TextureDraw& draw, const TextureStep& step,
                            const LayoutDimensions& layout)
{
    const float red = draw.plainRed, green = draw.plainGreen, blue = draw.plainBlue;
    float ambient = draw.ambient, diffuse = draw.diffuse;
    // "alpha 0.0", an alpha of 0 and none at all (a first texture whose pick
    // fell in a gap) are no filter.
    if (step.alphaOfText == 0) {
        writeLine(out, "    pigment { color rgb ", vectorItem(red, green, blue), " }");
    } else {
        writeLine(out, "    pigment { color rgbf ", vectorItem(red, green, blue, step.alphaOfText), " }");
        const Extended alpha = shownValue(step.alphaOfText);
        // A filter of 1 shows nothing of the surface, whatever its values.
        if (alpha < 1) {
            Extended brightest = shownValue(red);
            for (float part : {green, blue})
                if (Extended value = shownValue(part); value > brightest) brightest = value;
            const Extended factor = alphaFactor(alpha, brightest);
            ambient = toSingle(shownValue(ambient) * factor);
            diffuse = toSingle(shownValue(diffuse) * factor);
        }
    }
    writeFinish37(out, ambient, diffuse, draw, step);
    writeScaleAndClose37(out, layout);
}

}  // namespace

Extended alphaFactor(Extended alpha, Extended brightest)
{
    return (Extended(1) - alpha * brightest) / (Extended(1) - alpha);
}

void writeTextureBlock37(OutputChannel& declarations, const TextureDraw& draw, const TextureStep& step,
                         std::string_view texturePrefix, const LayoutDimensions& layout)
{
    OutputChannel& out = declarations;
    const std::string number = trimLeading(integerText(step.textureNumber));
    writeLine(out, "");
    writeLine(out, "#declare ", texturePrefix, "Tex", number, " = texture {", " ");

    int pick = static_cast<int>(draw.patternPick);
    if (pick < 1 || pick > 16) return;  // the draw always gives 1 to 16
    const Pattern37& pattern = patterns[static_cast<std::size_t>(pick - 1)];
    if (!pattern.name.empty())
        writePatternBlock37(out, pattern, pick == gradientPick, draw, step, layout);
    else
        writePlainColorBlock37(out, draw, step, layout);
}

}  // namespace vexil
