#include "language/texture_lines.h"

#include "base/extended.h"
#include "language/number_texts.h"

namespace vexil {

namespace {

struct PatternForm {
    std::string_view name;
    std::string_view modifiers;  // put after the pattern's turbulence
};

constexpr PatternForm patterns[] = {
    {"wood", " ramp_wave noise_generator 1"},   {"granite", " noise_generator 1"},
    {"bozo", " noise_generator 1"},             {"marble", " ramp_wave noise_generator 1"},
    {"agate", " noise_generator 1"},            {"gradient", " noise_generator 1"},
    {"spotted", " noise_generator 1"},          {"leopard", " noise_generator 1"},
    {"onion", " noise_generator 1"},
};

struct Colour {
    std::string_view red, green, blue, alpha;  // alpha empty when none is given
    std::string_view rest;                     // what follows the colour
};

bool isNumberByte(char c) { return (c >= '0' && c <= '9') || c == '.' || c == 'E' || c == '-' || c == '+'; }

// Whether `text`, after its blanks, begins with `word`; if so, `text` is
// left after it. The colour words are known, so they are compared, not read.
bool takeLiteral(std::string_view& text, std::string_view word)
{
    std::string_view rest = text;
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    if (!rest.starts_with(word)) return false;
    text = rest.substr(word.size());
    return true;
}

// "color red R green G blue B", then "alpha A" or not.
bool readColour(std::string_view text, Colour& colour)
{
    if (!takeLiteral(text, "color red")) return false;
    colour.red = takeNumber(text);
    if (colour.red.empty() || !takeLiteral(text, "green")) return false;
    colour.green = takeNumber(text);
    if (colour.green.empty() || !takeLiteral(text, "blue")) return false;
    colour.blue = takeNumber(text);
    if (colour.blue.empty()) return false;
    colour.alpha = {};
    colour.rest = text;
    if (takeLiteral(text, "alpha")) {
        colour.alpha = takeNumber(text);
        if (colour.alpha.empty()) return false;
        colour.rest = text;
    }
    return true;
}

void appendRgb(std::string& out, std::string_view red, std::string_view green, std::string_view blue)
{
    appendAll(out, "color rgb <", red, ", ", green, ", ", blue, ">");
}

void appendFinishValue(std::string& out, std::string_view keyword, std::string_view value)
{
    appendAll(out, "      ", keyword, " ", value, "\r\n");
}

// The pigment of a plain colour, with its alpha as the filter, and the
// ambient and diffuse values that keep the surface as bright as version 1
// shows it (see the header).
void writePlainColour(TextureState& texture, std::string& out)
{
    out += "    pigment { ";
    if (texture.alpha.empty() || isZeroText(texture.alpha)) {
        appendRgb(out, texture.red, texture.green, texture.blue);
        appendLine(out, " }");
        return;
    }
    appendAll(out, "color rgbf <", texture.red, ", ", texture.green, ", ", texture.blue, ", ", texture.alpha, ">");
    appendLine(out, " }");
    const Extended alpha = valueOfText(texture.alpha);
    // A filter of 1 shows nothing of the surface, whatever its values.
    if (!(alpha < 1)) return;
    Extended brightest = valueOfText(texture.red);
    for (const std::string* part : {&texture.green, &texture.blue})
        if (Extended value = valueOfText(*part); value > brightest) brightest = value;
    const Extended factor = (Extended(1) - alpha * brightest) / (Extended(1) - alpha);
    for (std::string* value : {&texture.ambient, &texture.diffuse}) {
        if (value->empty()) continue;
        const float scaled = toSingle(valueOfText(*value) * factor);
        value->clear();
        appendNumberText(*value, scaled);
    }
}

// The pigment closed, the plain colour and the finish written: what the
// texture holds before its scale or its end.
void writeHeld(TextureState& texture, std::string& out)
{
    if (texture.pigmentOpen) appendLine(out, "    }");
    texture.pigmentOpen = false;
    if (texture.plainColour) writePlainColour(texture, out);
    texture.plainColour = false;
    if (!texture.ambient.empty() || !texture.diffuse.empty() || !texture.otherFinish.empty()) {
        appendLine(out, "    finish {");
        if (!texture.ambient.empty()) appendFinishValue(out, "ambient", texture.ambient);
        if (!texture.diffuse.empty()) appendFinishValue(out, "diffuse", texture.diffuse);
        out += texture.otherFinish;
        appendLine(out, "    }");
    }
    texture.ambient.clear();
    texture.diffuse.clear();
    texture.otherFinish.clear();
}

void translateScale(std::string_view line, std::string& out)
{
    const std::size_t open = line.find('<'), close = line.rfind('>');
    NumberTexts scale;
    if (open == std::string_view::npos || close < open ||
        !readNumbers(line.substr(open + 1, close - open - 1), scale)) {
        appendLine(out, line);
        return;
    }
    // A pattern scaled by 0 along an axis is the same along it at any scale;
    // the ray tracer would take 1 there and warn.
    for (std::size_t i = 0; i < scale.count; ++i)
        if (isZeroText(scale.numbers[i])) scale.numbers[i] = "1";
    out += line.substr(0, open);
    appendVector(out, scale);
    appendLine(out, line.substr(close + 1));
}

// The values that go into the finish, and where each is held.
enum class FinishHold { ambient, diffuse, other, none };
struct FinishValue {
    std::string_view keyword;
    FinishHold hold;
};
constexpr FinishValue finishValues[] = {
    {"ambient", FinishHold::ambient},  {"diffuse", FinishHold::diffuse},
    {"phong", FinishHold::other},      {"phong_size", FinishHold::other},
    {"reflection", FinishHold::other},
    {"refraction", FinishHold::none},  // see the header
};

const FinishValue* finishValue(std::string_view keyword)
{
    for (const FinishValue& value : finishValues)
        if (value.keyword == keyword) return &value;
    return nullptr;
}

void holdFinishValue(TextureState& texture, const FinishValue& finish, std::string_view value)
{
    switch (finish.hold) {
    case FinishHold::ambient: texture.ambient = value; return;
    case FinishHold::diffuse: texture.diffuse = value; return;
    case FinishHold::other: appendFinishValue(texture.otherFinish, finish.keyword, value); return;
    case FinishHold::none: return;
    }
}

void translateColorMapLine(TextureState& texture, std::string_view line, std::string& out)
{
    if (withoutLeadingBlanks(line) == "}") {
        texture.inColorMap = false;
        appendLine(out, line);
        return;
    }
    appendWithColours(out, line);
}

}  // namespace

void openTexture(TextureState& texture, std::string_view closer)
{
    // The texts are emptied, not made anew: a run writes one texture per box.
    texture.open = true;
    texture.closer = closer;
    texture.pigmentOpen = texture.inColorMap = texture.plainColour = false;
    texture.waveModifiers = {};
    for (std::string* text : {&texture.red, &texture.green, &texture.blue, &texture.alpha, &texture.ambient,
                              &texture.diffuse, &texture.otherFinish})
        text->clear();
}

void appendWithColours(std::string& out, std::string_view line)
{
    const std::size_t at = line.find("color red ");
    if (at == std::string_view::npos) {
        appendWithVectors(out, line);
        out += "\r\n";
        return;
    }
    // The colour texts of a colour map, four to a pattern, come often: one
    // number each after "color red ", " green " and " blue " with single
    // blanks. Such a line is written in one piece.
    std::string_view rest = line.substr(at + 10);
    std::string_view parts[3];
    constexpr std::string_view nextWords[] = {" green ", " blue ", ""};
    bool simple = line.size() < 200 && line.substr(0, at).find('<') == std::string_view::npos;
    for (int i = 0; simple && i < 3; ++i) {
        std::size_t size = 0;
        while (size < rest.size() && isNumberByte(rest[size])) ++size;
        parts[i] = rest.substr(0, size);
        rest.remove_prefix(size);
        simple = size > 0 && rest.starts_with(nextWords[i]);
        if (simple) rest.remove_prefix(nextWords[i].size());
    }
    if (simple && rest.find('<') == std::string_view::npos && rest.find("alpha") == std::string_view::npos) {
        char text[256];
        char* to = text;
        auto put = [&to](std::string_view piece) { to = std::copy(piece.begin(), piece.end(), to); };
        put(line.substr(0, at));
        put("color rgb <");
        put(parts[0]);
        put(", ");
        put(parts[1]);
        put(", ");
        put(parts[2]);
        put(">");
        put(rest);
        put("\r\n");
        out.append(text, static_cast<std::size_t>(to - text));
        return;
    }
    Colour colour;
    if (!readColour(line.substr(at), colour) || !colour.alpha.empty()) {
        appendWithVectors(out, line);
        out += "\r\n";
        return;
    }
    appendWithVectors(out, line.substr(0, at));
    appendRgb(out, colour.red, colour.green, colour.blue);
    appendWithVectors(out, colour.rest);
    out += "\r\n";
}

void translateTextureLine(TextureState& texture, std::string_view line, std::string& out)
{
    if (line == texture.closer) {
        writeHeld(texture, out);
        appendLine(out, line);
        texture.open = false;
        return;
    }
    if (texture.inColorMap) {
        translateColorMapLine(texture, line, out);
        return;
    }
    const std::string_view body = withoutLeadingBlanks(line);
    std::string_view rest = body;
    const std::string_view word = takeWord(rest);
    if (word.empty()) {
        // An empty reflection text says nothing; a gradient's direction is a vector.
        if (!body.empty()) {
            out += "      ";
            appendWithVectors(out, body);
            out += "\r\n";
        }
        return;
    }
    if (word == "scale") {
        writeHeld(texture, out);
        translateScale(line, out);
        return;
    }
    if (const FinishValue* finish = finishValue(word)) {
        if (const std::string_view value = takeNumber(rest); !value.empty()) {
            holdFinishValue(texture, *finish, value);
            return;
        }
    }
    if (word == "color") {
        Colour colour;
        if (readColour(body, colour)) {
            texture.plainColour = true;
            texture.red = colour.red;
            texture.green = colour.green;
            texture.blue = colour.blue;
            texture.alpha = colour.alpha;
            return;
        }
    } else if (word == "turbulence") {
        appendAll(out, "      ", body.substr(0, body.find_last_not_of(' ') + 1));
        appendLine(out, texture.waveModifiers);
        return;
    } else if (word == "color_map") {
        texture.inColorMap = true;
    } else {
        for (const PatternForm& pattern : patterns) {
            if (body != pattern.name) continue;
            appendAll(out, "    pigment { ", pattern.name, "\r\n");
            texture.pigmentOpen = true;
            texture.waveModifiers = pattern.modifiers;
            return;
        }
    }
    out += "      ";
    appendWithVectors(out, body);
    out += "\r\n";
}

void finishTexture(TextureState& texture, std::string& out)
{
    if (texture.open) writeHeld(texture, out);
    texture.open = false;
}

}  // namespace vexil
