#include "language/unit_shapes.h"

namespace vexil {

namespace {

struct UnitShape {
    std::string_view name;
    std::string_view primitive;  // the unit shape itself, before its scale
};

// The definitions of the standard shapes file: a cube and a sphere of
// radius 1 about the origin, and capped cylinders of radius 1 from -1 to 1.
constexpr UnitShape scaledShapes[] = {
    {"Sphere", "sphere { <0, 0, 0>, 1 scale "},
    {"Disk_X", "cylinder { <-1, 0, 0>, <1, 0, 0>, 1 scale "},
    {"Disk_Y", "cylinder { <0, -1, 0>, <0, 1, 0>, 1 scale "},
    {"Disk_Z", "cylinder { <0, 0, -1>, <0, 0, 1>, 1 scale "},
};

}  // namespace

bool hasZero(const NumberTexts& numbers)
{
    for (std::size_t i = 0; i < numbers.count; ++i)
        if (isZeroText(numbers.numbers[i])) return true;
    return false;
}

bool appendUnitShape(std::string& out, std::string_view shape, const NumberTexts& scale)
{
    if (scale.count != 3) return false;
    if (shape == "UnitBox") {
        out += "box { <";
        for (std::size_t i = 0; i < 3; ++i) {
            if (i > 0) out += ", ";
            appendNegated(out, scale.numbers[i]);
        }
        out += ">, ";
        appendVector(out, scale);
        return true;
    }
    for (const UnitShape& unit : scaledShapes) {
        if (unit.name != shape) continue;
        if (hasZero(scale)) return false;
        out += unit.primitive;
        appendVector(out, scale);
        return true;
    }
    return false;
}

}  // namespace vexil
