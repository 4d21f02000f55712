#include "language/include_lines.h"

#include <cstring>
#include <span>

#include "language/number_texts.h"
#include "language/unit_shapes.h"

namespace vexil {

namespace {

// An opening line of a grid union, the line that closes it, and what it
// becomes with two members or more and with one.
struct GridUnionLine {
    std::string_view opener;
    std::string_view closer;
    GridUnion level;
    std::string_view asUnion;
    std::string_view asObject;
};

constexpr GridUnionLine tileUnions[] = {
    {"composite {", "}", GridUnion::grid, "union {", "object {"},
    {"  composite {", "   }", GridUnion::row, "  union {", "  object {"},
};
constexpr GridUnionLine boxUnions[] = {
    {"composite {", "}", GridUnion::grid, "union {", "object {"},
    {" composite {", "   }", GridUnion::layer, " union {", " object {"},
    {"   composite {", "     }", GridUnion::row, "   union {", "   object {"},
};

std::span<const GridUnionLine> unionLines(const GridOutline& outline)
{
    if (outline.tiles) return tileUnions;
    return boxUnions;
}

void translateUnionLine(IncludeState& state, const GridOutline& outline, const GridUnionLine& line,
                        std::string& out)
{
    const std::int64_t members = unionMembers(outline, line.level);
    if (members >= 2) {
        appendLine(out, line.asUnion);
    } else if (members == 1) {
        appendLine(out, line.asObject);
    } else if (line.level == GridUnion::grid) {
        // The file stays one object for the scene that includes it.
        appendLine(out, line.asObject);
        out += "  ";
        appendLine(out, emptyObject);
    } else {
        state.skipUntil = line.closer;
    }
}

// The position of the last "<" of the line, or npos.
std::size_t lastOpening(std::string_view line)
{
#if defined(__GLIBC__)
    // The C library searches a word at a time; the loop of rfind, a byte.
    const void* at = ::memrchr(line.data(), '<', line.size());
    return at ? static_cast<std::size_t>(static_cast<const char*>(at) - line.data()) : std::string_view::npos;
#else
    return line.rfind('<');
#endif
}

// "    object { NAME ... translate < x  y  z > }": the name is the user's own
// text and may hold any character, but nothing after the last "<" is.
void translateObjectLine(std::string_view line, std::string& out)
{
    const std::size_t open = lastOpening(line);
    const std::size_t close = open == std::string_view::npos ? open : line.find('>', open);
    if (close == std::string_view::npos) {
        appendLine(out, line);
        return;
    }
    const std::string_view prefix = line.substr(0, open), inside = line.substr(open + 1, close - open - 1),
                           rest = line.substr(close + 1);
    // Nearly every line of a large grid is one of these, so the usual one is
    // built in one piece and appended at once; its vector grows by at most
    // two bytes a byte. One with a long name takes the longer way.
    char text[256];
    if (line.size() + 2 * inside.size() + 4 > sizeof text) {
        NumberTexts position;
        if (!readNumbers(inside, position)) {
            appendLine(out, line);
            return;
        }
        out += prefix;
        appendVector(out, position);
        appendLine(out, rest);
        return;
    }
    std::memcpy(text, prefix.data(), prefix.size());
    char* to = text + prefix.size();
    *to++ = '<';
    to = writeNumbersWithCommas(inside, to);
    if (!to) {
        appendLine(out, line);
        return;
    }
    *to++ = '>';
    std::memcpy(to, rest.data(), rest.size());
    to += rest.size();
    *to++ = '\r';
    *to++ = '\n';
    out.append(text, static_cast<std::size_t>(to - text));
}

// "       box { UnitBox scale < a  b  c >  translate < d  e  f > }  "
void translateGroutBox(std::string_view line, std::string_view prefix, std::string& out)
{
    std::string_view rest = line.substr(prefix.size());
    const std::size_t scaleEnd = rest.find('>');
    const std::size_t moveStart = rest.find('<');
    const std::size_t moveEnd = rest.rfind('>');
    NumberTexts scale, move;
    if (scaleEnd == std::string_view::npos || moveStart == std::string_view::npos || moveStart < scaleEnd ||
        !readNumbers(rest.substr(0, scaleEnd), scale) ||
        !readNumbers(rest.substr(moveStart + 1, moveEnd - moveStart - 1), move)) {
        appendLine(out, line);
        return;
    }
    out += prefix.substr(0, prefix.find("box"));
    appendUnitShape(out, "UnitBox", scale);
    out += " translate ";
    appendVector(out, move);
    appendLine(out, " }");
}

}  // namespace

void translateIncludeLine(IncludeState& state, const GridOutline& outline, std::string_view line,
                          std::string& out)
{
    if (state.inHeader) {
        if (line == "*/") {
            appendLine(out, languageComment);
            state.inHeader = false;
        }
        appendLine(out, line);
        return;
    }
    if (!state.skipUntil.empty()) {
        if (line == state.skipUntil) state.skipUntil = {};
        return;
    }
    const std::string_view body = withoutLeadingBlanks(line);
    if (state.inBounds) {
        if (body == "}") state.inBounds = false;
        return;
    }
    // Nearly every line of a large grid is an object line.
    if (body.starts_with("object { ") && body.size() + 6 > line.size()) {
        translateObjectLine(line, out);
        return;
    }
    if (body == "bounded_by {") {
        state.inBounds = true;
        return;
    }
    if (body == "composite {") {
        for (const GridUnionLine& union_ : unionLines(outline)) {
            if (line != union_.opener) continue;
            translateUnionLine(state, outline, union_, out);
            return;
        }
    }
    constexpr std::string_view groutBox = "       box { UnitBox scale <";
    if (line.starts_with(groutBox)) {
        translateGroutBox(line, groutBox, out);
        return;
    }
    if (line.starts_with("translate <")) {
        appendWithVectors(out, line);
        out += "\r\n";
        return;
    }
    appendLine(out, line);
}

}  // namespace vexil
