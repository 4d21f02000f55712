/*
 * Derives union sizes from the counts alone, with emptiness passing outward from row to grid.
 */
#include "language/grid_outline.h"

namespace vexil {

std::int64_t unionMembers(const GridOutline& outline, GridUnion level)
{
    // Across 0, down 5, deep 2 leaves all three at 0.
    const std::int64_t across = outline.across > 0 ? outline.across : 0;
    const std::int64_t rows = across > 0 && outline.down > 0 ? outline.down : 0;
    const std::int64_t layers = rows > 0 && outline.deep > 0 ? outline.deep : 0;
    switch (level) {
    case GridUnion::row: return across;
    case GridUnion::layer: return rows;
    // A tile grid without rows still gives 1.
    case GridUnion::grid: return outline.tiles ? rows + 1 : layers;
    }
    return 0;
}

}  // namespace vexil
