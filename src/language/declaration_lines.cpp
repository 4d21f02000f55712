#include "language/declaration_lines.h"

#include <array>

#include "language/number_texts.h"
#include "language/unit_shapes.h"

namespace vexil {

namespace {

constexpr std::array<std::string_view, 6> edgeShapes = {"S1", "R1", "U1", "X1", "Y1", "Z1"};

// The bit of an edge shape, or 0 for any other name.
std::uint8_t edgeShapeBit(std::string_view name)
{
    for (std::size_t i = 0; i < edgeShapes.size(); ++i)
        if (edgeShapes[i] == name) return static_cast<std::uint8_t>(1u << i);
    return 0;
}

// "<keyword> { <shape> scale <a b c> }": the unit shape and its scale.
bool readScaledShape(std::string_view text, std::string_view& shape, NumberTexts& scale)
{
    const std::size_t open = text.find(" { ");
    const std::size_t scaleAt = text.find(" scale <");
    const std::size_t close = text.rfind("> }");
    if (open == std::string_view::npos || scaleAt == std::string_view::npos || close == std::string_view::npos ||
        scaleAt < open || close < scaleAt || close + 3 != text.size())
        return false;
    shape = text.substr(open + 3, scaleAt - open - 3);
    return readNumbers(text.substr(scaleAt + 8, close - scaleAt - 8), scale);
}

// "#declare S1 = quadric { Sphere scale < r  r  r > }" and the other edge shapes.
void translateShapeDeclaration(DeclarationState& state, std::string_view line, std::string& out)
{
    constexpr std::string_view declare = "#declare ";
    const std::size_t equals = line.find(" = ");
    std::string_view shape;
    NumberTexts scale;
    if (equals == std::string_view::npos || !readScaledShape(line.substr(equals + 3), shape, scale)) {
        appendLine(out, line);
        return;
    }
    const std::string_view name = line.substr(declare.size(), equals - declare.size());
    if (hasZero(scale)) {
        // Its uses in the variants are left out with it.
        state.shapesLeftOut |= edgeShapeBit(name);
        appendAll(out, "// ", name, " is left out: it has a size of 0\r\n");
        return;
    }
    const std::size_t before = out.size();
    out += line.substr(0, equals + 3);
    if (!appendUnitShape(out, shape, scale)) {
        out.resize(before);
        appendLine(out, line);
        return;
    }
    appendLine(out, " }");
}

// A member of a variant's union: a body box, or a corner or edge shape put in place.
void holdMember(DeclarationState& state, std::string_view line)
{
    const std::string_view body = withoutLeadingBlanks(line);
    const std::string_view indent = line.substr(0, line.size() - body.size());
    std::string_view shape;
    NumberTexts numbers;
    if (readScaledShape(body, shape, numbers)) {
        const std::size_t before = state.held.size();
        state.held += indent;
        if (!appendUnitShape(state.held, shape, numbers)) {
            state.held.resize(before);
            return;
        }
        appendLine(state.held, " }");
        ++state.heldMembers;
        return;
    }
    // "quadric { S1 translate <...> }", "intersection { X1 translate <...> }"
    const std::size_t open = body.find(" { ");
    const std::size_t nameEnd = open == std::string_view::npos ? open : body.find(' ', open + 3);
    const std::size_t vectorAt = body.find('<');
    const std::size_t vectorEnd = body.rfind('>');
    NumberTexts position;
    if (nameEnd == std::string_view::npos || vectorAt == std::string_view::npos || vectorEnd < vectorAt ||
        !readNumbers(body.substr(vectorAt + 1, vectorEnd - vectorAt - 1), position)) {
        appendLine(state.held, line);
        ++state.heldMembers;
        return;
    }
    const std::string_view name = body.substr(open + 3, nameEnd - open - 3);
    if (state.shapesLeftOut & edgeShapeBit(name)) return;
    state.held += indent;
    state.held += "object { ";
    state.held += body.substr(open + 3, vectorAt - open - 3);
    appendVector(state.held, position);
    appendLine(state.held, body.substr(vectorEnd + 1));
    ++state.heldMembers;
}

// The variant's union, now that its members are known.
void writeHeldUnion(DeclarationState& state, std::string& out)
{
    if (state.heldMembers >= 2) {
        appendLine(out, "  union {");
    } else {
        appendLine(out, "  object {");
        if (state.heldMembers == 0) appendAll(out, "    ", emptyObject, "\r\n");
    }
    out += state.held;
    state.held.clear();
    state.heldMembers = 0;
    state.holdingUnion = false;
}

// The shape of a plain box or sphere variant: "   box { UnitBox scale <...> }".
void translateVariantShape(std::string_view line, std::string& out)
{
    const std::string_view body = withoutLeadingBlanks(line);
    std::string_view shape;
    NumberTexts scale;
    if (!readScaledShape(body, shape, scale)) {
        appendLine(out, line);
        return;
    }
    out += line.substr(0, line.size() - body.size());
    // A sphere with a size of 0 leaves the variant without any shape.
    if (appendUnitShape(out, shape, scale))
        appendLine(out, " }");
    else
        appendLine(out, emptyObject);
}

}  // namespace

void translateDeclarationLine(DeclarationState& state, std::string_view line, std::string& out)
{
    if (state.texture.open) {
        translateTextureLine(state.texture, line, out);
        return;
    }
    const std::string_view body = withoutLeadingBlanks(line);
    if (state.inBounds) {
        if (body == "}") state.inBounds = false;
        return;
    }
    if (state.holdingUnion) {
        if (line == "  }") {
            writeHeldUnion(state, out);
            appendLine(out, line);
        } else {
            holdMember(state, line);
        }
        return;
    }
    if (body == "bounded_by {") {
        state.inBounds = true;
        return;
    }
    if (line.starts_with("#declare ")) {
        // Names are the user's own text; how the line ends tells its kind.
        if (line.ends_with(" = texture { ")) openTexture(state.texture, "    }");
        if (line.ends_with(" =") || line.ends_with(" = object {") || line.ends_with(" = texture { "))
            appendLine(out, line);
        else
            translateShapeDeclaration(state, line, out);
        return;
    }
    if (line == "texture {") {
        openTexture(state.texture, "}");
        appendLine(out, line);
        return;
    }
    if (line == "  union {") {
        state.holdingUnion = true;
        return;
    }
    if (line.starts_with("   box { ") || line.starts_with("   quadric { ")) {
        translateVariantShape(line, out);
        return;
    }
    appendLine(out, line);
}

void finishDeclarations(DeclarationState& state, std::string& out)
{
    if (state.holdingUnion) writeHeldUnion(state, out);
    finishTexture(state.texture, out);
}

}  // namespace vexil
