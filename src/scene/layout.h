#pragma once
// The sizes derived from the answers: half sizes, inner half sizes (the size
// less the rounded edges) and totals of the whole arrangement with its gaps.

#include "scene/scene_settings.h"

namespace vexil {

struct LayoutDimensions {
    float tileInnerHalfX = 0, tileInnerHalfY = 0;
    float tileTotalX = 0, tileTotalY = 0;
    float tileHalfX = 0, tileHalfY = 0;
    float boxInnerHalfX = 0, boxInnerHalfY = 0, boxInnerHalfZ = 0;
    float boxTotalX = 0, boxTotalY = 0, boxTotalZ = 0;
    float boxHalfX = 0, boxHalfY = 0, boxHalfZ = 0;
    // The inner half sizes times -1 (exact), as the writers place mirrored parts.
    float negTileInnerHalfX = 0, negTileInnerHalfY = 0;
    float negBoxInnerHalfX = 0, negBoxInnerHalfY = 0, negBoxInnerHalfZ = 0;
};

// The single nearest 0.0001, put in place of a zero gap.
inline constexpr float smallestGap = 0.0001f;

// Replaces a zero gap (negative zero too) in `settings`, then computes every
// field in order, tile fields first, whatever the mode.
LayoutDimensions computeLayout(SceneSettings& settings);

// The thickness of a tile, twice the edge radius, which the header of a tile
// set shows in either language. Not a field: it is computed as its item in
// the header's line comes, and a radius whose double is too large to store
// ends the run there, with the line written up to it.
float tileThickness(float edgeRadius);

}  // namespace vexil
