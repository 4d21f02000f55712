#pragma once
// What the current-language form of the include file must know before the
// grid's text arrives. A union there needs two members at least: a union of
// one becomes a plain object, and a row or layer without members is left
// out. How many members a union will hold follows from the counts long
// before its last member is written, so the stage is told them up front.

#include <cstdint>

namespace vexil {

struct GridOutline {
    bool tiles = false;  // the tile grid; otherwise the box grid
    std::int64_t across = 0, down = 0, deep = 0;
};

// The unions of a grid: the whole grid, each layer (boxes only), each row.
enum class GridUnion { grid, layer, row };

// The members of such a union. A count of 0 or less makes no element, and a
// row or layer without members is left out of the union around it; the tile
// grid holds its grout slab besides the rows.
std::int64_t unionMembers(const GridOutline& outline, GridUnion level);

}  // namespace vexil
