#include "scene/box_kind.h"

#include "output/text.h"

namespace vexil {

BoxShapeKind classifyBoxKind(std::string_view boxKind)
{
    std::string kind = upperCase(boxKind);
    if (kind == "R" || kind.empty()) return BoxShapeKind::roundedBox;
    if (kind == "F") return BoxShapeKind::frame;
    if (kind == "B") return BoxShapeKind::plainBox;
    if (kind == "Q") return BoxShapeKind::sphere;
    return BoxShapeKind::unrecognised;
}

bool needsEdgeShapes(BoxShapeKind kind)
{
    // No default: a new kind does not compile until it is decided here.
    switch (kind) {
    case BoxShapeKind::roundedBox:
    case BoxShapeKind::frame:
    case BoxShapeKind::unrecognised: return true;
    case BoxShapeKind::plainBox:
    case BoxShapeKind::sphere: return false;
    }
    return false;  // no other value is ever made
}

}  // namespace vexil
