#pragma once
// The kind of box of a box array, read once from its answer.

#include <string_view>

namespace vexil {

enum class BoxShapeKind { roundedBox, frame, plainBox, sphere, unrecognised };

// "R" or an empty answer: rounded box; "F" frame; "B" plain box; "Q" sphere;
// anything else (another letter, a longer word) is unrecognised. Compared
// upper-cased, as whole texts.
BoxShapeKind classifyBoxKind(std::string_view boxKind);

// The rounded box, the frame and the unrecognised kind get the edge shapes
// S1, X1, Y1 and Z1; the plain box and the sphere do not need them.
bool needsEdgeShapes(BoxShapeKind kind);

}  // namespace vexil
