/*
 * Draws the random values of one texture and turns some of them into scene text. drawTexture
 * reseeds the generator from the clock before each group of values, and chooseText turns a pick
 * into a reflection or alpha text kept in the TextureStep. That step carries the generator, the
 * texts and the texture number into the next call, so calls must run in declaration order on the
 * same step. The colour texts are built last, from values already drawn.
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
    // The clock is read at each reseed, but the seconds are worked out again only when the reading
    // differs from the one kept in the step.
    const TimeOfDay reading = clock();
    if (!(reading == step.lastReading)) {
        step.lastReading = reading;
        step.lastReadingSeconds = clockSeconds(reading);
    }
    reseed(step.random, static_cast<double>(step.lastReadingSeconds));
}

// A pick of 1 to 8 gives the fixed text, 9 to 11 the drawn amount; a pick
// between 8 and 9 or above 11 changes nothing and leaves an empty line.
void chooseText(std::string& text, float& amountOfText, float pick, float amount, std::string_view fixedText,
                std::string_view amountWord, OutputChannel& declarations)
{
    // Picks are not whole numbers: 6.5 takes the fixed text, while 8.7 falls between the two
    // ranges and reaches the last branch.
    if (pick >= 1 && pick <= 8) {
        text = fixedText;
        amountOfText = 0;
    } else if (pick >= 9 && pick <= 11) {
        // The number keeps its sign position: two blanks before the digits.
        text = joinText(amountWord, numberText(amount));
        amountOfText = amount;
    } else {
        // Text and amount both stay as they were, so they still agree with each other; before a
        // first choice the text is empty and the amount 0.
        writeLine(declarations, "");
    }
}

void appendWord(ColorText& text, std::string_view word)
{
    // Nothing here checks the room left: the caller's words must fit in the bytes of ColorText
    // together.
    std::copy(word.begin(), word.end(), text.bytes + text.length);
    text.length = static_cast<std::uint8_t>(text.length + word.size());
}

// The number's text without the blank of its sign position.
struct PlainText {
    char bytes[maxNumberTextLength];
    const char* start = bytes;
    const char* end = bytes;
    operator std::string_view() const { return {start, static_cast<std::size_t>(end - start)}; }
};

PlainText plainText(float value)
{
    PlainText text;
    // The digits stay where they were written; only start moves past the leading blanks.
    text.end = formatNumberText(text.bytes, value);
    while (text.start != text.end && *text.start == ' ') ++text.start;
    return text;
}

// The colour's two texts, each number's text made once for both.
void makeColorTexts(ColorText& words, ColorText& rgb, float red, float green, float blue)
{
    const PlainText r = plainText(red), g = plainText(green), b = plainText(blue);
    appendWord(words, "color red ");
    appendWord(words, r);
    appendWord(words, " green ");
    appendWord(words, g);
    appendWord(words, " blue ");
    appendWord(words, b);
    appendWord(rgb, "color rgb <");
    appendWord(rgb, r);
    appendWord(rgb, ", ");
    appendWord(rgb, g);
    appendWord(rgb, ", ");
    appendWord(rgb, b);
    appendWord(rgb, ">");
}

}  // namespace

TextureDraw drawTexture(TextureStep& step, OutputChannel& declarations, const Clock& clock)
{
    RandomSource& random = step.random;
    TextureDraw draw;

    reseedFromClock(step, clock);
    // A random value of 0.5 gives a pick of 6.5, and 0.8 gives 9.8.
    draw.reflectionPick = toSingle(Extended(nextRandom(random)) * 11 + 1);
    // Drawn even when the pick will not use it, so that later values keep their place in the
    // sequence.
    draw.reflectionAmount = nextRandom(random);
    chooseText(step.reflectionText, step.reflectionOfText, draw.reflectionPick, draw.reflectionAmount,
               fixedReflectionText, "reflection ", declarations);
    draw.alphaPick = toSingle(Extended(nextRandom(random)) * 11 + 1);
    draw.alphaAmount = nextRandom(random);
    chooseText(step.alphaText, step.alphaOfText, draw.alphaPick, draw.alphaAmount, fixedAlphaText, "alpha ",
               declarations);
    ++step.textureNumber;

    reseedFromClock(step, clock);
    // A random value of 0.5 gives floor(8) + 1 = 9.
    draw.patternPick = toSingle(floorOf(Extended(nextRandom(random)) * 16) + 1);
    draw.ambient = nextRandom(random);
    // An ambient of 0.3 gives about 0.6; no random value is taken for it.
    draw.diffuse = toSingle((Extended(1) - Extended(draw.ambient)) + Extended(diffuseOffset));
    draw.phong = nextRandom(random);
    // A random value of 0.5 gives floor(50) + 5 = 55.
    draw.phongSize = toSingle(floorOf(Extended(nextRandom(random)) * 100) + 5);

    reseedFromClock(step, clock);
    draw.plainRed = nextRandom(random);
    // Blue is drawn before green here; swapping the two lines would exchange their values in every
    // texture.
    draw.plainBlue = nextRandom(random);
    draw.plainGreen = nextRandom(random);
    draw.refraction = nextRandom(random);

    reseedFromClock(step, clock);
    draw.turbulence = nextRandom(random);
    // The two map colours are drawn part by part, both reds, then both greens, then both blues,
    // with a reseed between the parts.
    draw.firstRed = nextRandom(random);
    draw.secondRed = nextRandom(random);

    reseedFromClock(step, clock);
    draw.firstGreen = nextRandom(random);
    draw.secondGreen = nextRandom(random);

    reseedFromClock(step, clock);
    draw.firstBlue = nextRandom(random);
    draw.secondBlue = nextRandom(random);

    makeColorTexts(draw.firstColorText, draw.firstRgbText, draw.firstRed, draw.firstGreen, draw.firstBlue);
    makeColorTexts(draw.secondColorText, draw.secondRgbText, draw.secondRed, draw.secondGreen, draw.secondBlue);
    return draw;
}

}  // namespace vexil
