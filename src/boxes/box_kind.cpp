/*
 * Turns the typed box answer into a kind, so that later choices go by enum and not by text.
 */
#include "boxes/box_kind.h"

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

// Written as exclusions: a kind added later gets edge shapes until named here.
bool needsEdgeShapes(BoxShapeKind kind) { return kind != BoxShapeKind::plainBox && kind != BoxShapeKind::sphere; }

}  // namespace vexil
