/*
 * Draws the values of one texture from a random source reseeded from the clock before each of six
 * groups of draws. One TextureStep, passed in for each texture, carries the source, the running
 * number and the reflection and alpha texts, so a text left unchanged here is declared again.
 */
#include "textures/texture_draw.h"

#include "base/extended.h"
#include "output/line_writer.h"
#include "output/number_text.h"
#include "output/text.h"

namespace vexil {

namespace {

// Every reseed takes a fresh reading, widened exactly to a double.
void reseedFromClock(TextureStep& step, const Clock& clock)
{
    const TimeOfDay reading = clock();
    if (!(reading == step.lastReading)) {
        step.lastReading = reading;
        step.lastReadingSeconds = clockSeconds(reading);
    }
    // The reseed runs even when the reading is unchanged; only the conversion to seconds is
    // skipped.
    reseed(step.random, static_cast<double>(step.lastReadingSeconds));
}

// A pick of 1 to 8 gives the fixed text, 9 to 11 the drawn amount; a pick
// between 8 and 9 or above 11 changes nothing and leaves an empty line.
void chooseText(std::string& text, float& amountOfText, float pick, float amount, std::string_view fixedText,
                std::string_view amountWord, OutputChannel& declarations)
{
    if (pick >= 1 && pick <= 8) {
        text = fixedText;
        amountOfText = 0;
    } else if (pick >= 9 && pick <= 11) {
        // The number keeps its sign position: two blanks before the digits.
        text = joinText(amountWord, numberText(amount));
        amountOfText = amount;
    } else {
        // Written during the draw, so it lands above the texture's own declaration.
        writeLine(declarations, "");
    }
}

}  // namespace

TextureDraw drawTexture(TextureStep& step, OutputChannel& declarations, const Clock& clock)
{
    RandomSource& random = step.random;
    TextureDraw draw;

    reseedFromClock(step, clock);
    // Not floored, so a pick can fall between whole numbers: 0.7 gives 8.7, which chooseText
    // treats as a gap.
    draw.reflectionPick = toSingle(Extended(nextRandom(random)) * 11 + 1);
    draw.reflectionAmount = nextRandom(random);
    chooseText(step.reflectionText, step.reflectionOfText, draw.reflectionPick, draw.reflectionAmount,
               fixedReflectionText, "reflection ", declarations);
    draw.alphaPick = toSingle(Extended(nextRandom(random)) * 11 + 1);
    draw.alphaAmount = nextRandom(random);
    chooseText(step.alphaText, step.alphaOfText, draw.alphaPick, draw.alphaAmount, fixedAlphaText, "alpha ",
               declarations);
    ++step.textureNumber;

    reseedFromClock(step, clock);
    // Floored to a whole pick: 0.6 gives 9.6, then 9, then 10.
    draw.patternPick = toSingle(floorOf(Extended(nextRandom(random)) * 16) + 1);
    draw.ambient = nextRandom(random);
    draw.diffuse = toSingle((Extended(1) - Extended(draw.ambient)) + Extended(diffuseOffset));
    draw.phong = nextRandom(random);
    draw.phongSize = toSingle(floorOf(Extended(nextRandom(random)) * 100) + 5);

    reseedFromClock(step, clock);
    draw.plainRed = nextRandom(random);
    // Blue is drawn before green; swapping the two lines would exchange their values.
    draw.plainBlue = nextRandom(random);
    draw.plainGreen = nextRandom(random);
    draw.refraction = nextRandom(random);

    reseedFromClock(step, clock);
    draw.turbulence = nextRandom(random);
    // The two colours of the map are drawn side by side, red, green, then blue, with a reseed
    // before green and before blue.
    draw.firstRed = nextRandom(random);
    draw.secondRed = nextRandom(random);

    reseedFromClock(step, clock);
    draw.firstGreen = nextRandom(random);
    draw.secondGreen = nextRandom(random);

    reseedFromClock(step, clock);
    draw.firstBlue = nextRandom(random);
    draw.secondBlue = nextRandom(random);
    return draw;
}

}  // namespace vexil
