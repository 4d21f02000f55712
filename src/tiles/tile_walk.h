#pragma once
// The walks of a tile set, which the writers of both languages take: over
// the two variants of the declarations file and over the grid of the
// include file. A walk holds what is the same in every language: the order
// of the elements, the variant that runs on from row to row, the progress,
// and every value whose computation can end the run, computed in the order
// version 1 writes it. It hands each element with its values to an emitter,
// a template parameter, which writes its language's lines for it; a walk
// never names an emitter (docs/architecture.md, "Walks and emitters").

#include "output/line_writer.h"
#include "output/progress.h"
#include "scene/grid_steps.h"
#include "scene/run_records.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vexil {

// One of the two tile variants: its name and the line of its fixed texture.
struct TileVariant {
    std::string_view name;
    std::string_view textureLine;
};

// A variant's bounding box: the full sizes of the tile, each times 1.01, as
// items computed in the line that writes them. A width or height too large
// to enlarge ends the run with that line written up to it.
struct TileVariantBound {
    ComputedNumber x, y, z;
};

// The emitter of the variants takes, for each variant in turn:
//   variant(variant, bound)   its declaration up to the last line before its closing "}"
//   closeVariant()            the closing "}" and what follows it
template <class Emitter>
void walkTileVariants(const RunRecords& run, Emitter& emit)
{
    const auto& [settings, files, layout] = run;
    // Scaled by the full sizes of the tile, not its half sizes.
    const TileVariantBound bound{
        {enlarged, settings.tileWidth}, {enlarged, settings.tileHeight}, {enlarged, settings.edgeRadius}};
    const TileVariant variants[] = {
        {files.firstObjectName, "        texture { Tile_Texture1 }"},
        {files.secondObjectName, "        texture { Tile_Texture2 }"},
    };
    for (const TileVariant& variant : variants) {
        emit.variant(variant, bound);
        // The bounding sizes in every language: an emitter that writes them
        // has computed them in its line, and a size too large has ended the
        // run there; for one that does not, a size too large ends it here,
        // after the variant's texture, the last line before the bounding box.
        for (const ComputedNumber& size : {bound.x, bound.y, bound.z}) size.compute(size.argument);
        emit.closeVariant();
    }
}

// A row's or the whole grid's bounding box: its half sizes and its centre,
// which lies in the plane Z = 0.
struct TileGridBound {
    float x, y, z;  // the half sizes
    float centreX, centreY;
};

// The grout slab behind the tiles: its half sizes, and its centre, the
// grid's centre moved back by the slab's half thickness, so that the slab
// reaches from the tiles' middle plane to their back face and shows only in
// the gaps.
struct TileGrout {
    float x, y, z;  // the half sizes
    float centreX, centreY;
};

// The emitter of the grid takes, in this order:
//   openGrid()
//   for each row:      openRow(y)
//     for each tile:   column(index, x) on the first row only, then tile(index, name)
//                      closeRow(row's bounding box)
//   closeGrid(grout, the grid's bounding box, shiftX, shiftY)
// Every row repeats the first row's columns, so an emitter makes the text of
// each column's position once, as column() hands it over. Reports the tiles
// walked to `progress` after each row.
template <class Emitter>
void walkTileGrid(const RunRecords& run, ProgressLine& progress, Emitter& emit)
{
    const auto& [settings, files, layout] = run;
    // The bounding boxes, the grout slab and the centring shift cannot end
    // the run, so they are computed once here: they stay inside the single
    // range for any stored totals and an edge radius whose double the header
    // stored. A row's box spans its tiles along X, one tile along Y and the
    // thickness along Z.
    const float bx = enlargedHalf(layout.tileTotalX), bz = enlarged(settings.edgeRadius);
    const float rowBy = enlargedHalf(settings.tileHeight), gridBy = enlargedHalf(layout.tileTotalY);
    const float cx = centreOf(layout.tileTotalX, layout.tileHalfX), cy = centreOf(layout.tileTotalY, layout.tileHalfY);
    const TileGrout grout{toSingle(Extended(layout.tileTotalX) / 2), toSingle(Extended(layout.tileTotalY) / 2),
                          toSingle(Extended(settings.edgeRadius) / 2), cx, cy};
    // The negated centre moves the grid onto the origin.
    const float shiftX = centringShift(layout.tileTotalX, layout.tileHalfX);
    const float shiftY = centringShift(layout.tileTotalY, layout.tileHalfY);

    emit.openGrid();
    // The variant runs on from row to row: with an odd count across the rows
    // start alternately with either variant, with an even one every column
    // holds one variant.
    float objectVariant = 0;
    const float rowLimit = settings.countDown, columnLimit = settings.countAcross;
    for (float row = 1; !(row > rowLimit); row = nextPass(row)) {
        // A position too large to store ends the run before the line that holds it.
        const float y = gridPosition(settings.tileHeight, settings.gap, row);
        emit.openRow(y);
        std::size_t index = 0;
        for (float column = 1; !(column > columnLimit); column = nextPass(column), ++index) {
            objectVariant = nextPass(objectVariant);
            if (objectVariant == 3) objectVariant = 1;
            if (row == 1) emit.column(index, gridPosition(settings.tileWidth, settings.gap, column));
            emit.tile(index, objectVariant == 1 ? files.firstObjectName : files.secondObjectName);
        }
        emit.closeRow(TileGridBound{bx, rowBy, bz, cx, y});
        reportProgress(progress, static_cast<std::int64_t>(row) * settings.countAcross);
    }
    emit.closeGrid(grout, TileGridBound{bx, gridBy, bz, cx, cy}, shiftX, shiftY);
}

}  // namespace vexil
