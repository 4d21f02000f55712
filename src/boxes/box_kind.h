#pragma once
// The two answers that shape a box array: the kind of box and whether every
// box gets a random texture of its own.

#include <string_view>

#include "driver/scene_settings.h"

namespace vexil {

enum class BoxShapeKind { roundedBox, frame, plainBox, sphere, unrecognised };

// "R" or an empty answer: rounded box; "F" frame; "B" plain box; "Q" sphere;
// anything else (another letter, a longer word) is unrecognised. Compared
// upper-cased, as whole texts.
BoxShapeKind classifyBoxKind(std::string_view boxKind);

// On only for "Y" (upper-cased); "yes", "N" and an empty answer leave it off.
bool randomTexturesOn(const SceneSettings& settings);

// The rounded box, the frame and the unrecognised kind get the edge shapes
// S1, X1, Y1 and Z1; the plain box and the sphere do not need them.
bool needsEdgeShapes(BoxShapeKind kind);

}  // namespace vexil
