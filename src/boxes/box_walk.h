#pragma once
// The walks of a box array, which the writers of both languages take: over
// the two variants of the declarations file and over the grid of the
// include file. A walk holds what is the same in every language: the order
// of the elements, the variant and the box counter that run on over the
// whole grid, the progress, and every value whose computation can end the
// run, computed in the order version 1 writes it. It hands each element
// with its values to an emitter, a template parameter, which writes its
// language's lines for it; a walk never names an emitter
// (docs/architecture.md, "Walks and emitters").

#include "output/progress.h"
#include "scene/box_kind.h"
#include "scene/grid_steps.h"
#include "scene/run_records.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vexil {

// One of the two box variants: its name, the line of its fixed texture
// (empty with random textures, where each placed box wears its own), and
// whether it is the first.
struct BoxVariant {
    std::string_view name;
    std::string_view textureLine;
    bool first;
};

// A rounded box's or a frame's bounding box: its half sizes, each times
// 1.01. They stay in the single range for any stored half sizes.
struct BoxVariantBound {
    float x, y, z;
};

// The emitter of the variants takes, by the kind of box:
//   a plain box or a sphere:     singleShapeVariant(variant, kind) for each, then closeSingleShapes()
//   a rounded box or a frame:    roundedVariant(variant, withBody, bound) for each
//   an unrecognised kind:        nothing
template <class Emitter>
void walkBoxVariants(const RunRecords& run, BoxShapeKind kind, Emitter& emit)
{
    const auto& [settings, files, layout] = run;
    const bool textured = !randomTexturesOn(settings);
    const BoxVariant variants[] = {
        {files.firstObjectName, textured ? "        texture { Box_Texture1 }" : "", true},
        {files.secondObjectName, textured ? "        texture { Box_Texture2 }" : "", false},
    };
    switch (kind) {
    case BoxShapeKind::plainBox:
    case BoxShapeKind::sphere:
        for (const BoxVariant& variant : variants) emit.singleShapeVariant(variant, kind);
        emit.closeSingleShapes();
        break;
    case BoxShapeKind::roundedBox:
    case BoxShapeKind::frame: {
        const BoxVariantBound bound{enlarged(layout.boxHalfX), enlarged(layout.boxHalfY), enlarged(layout.boxHalfZ)};
        for (const BoxVariant& variant : variants)
            emit.roundedVariant(variant, kind == BoxShapeKind::roundedBox, bound);
        break;
    }
    case BoxShapeKind::unrecognised: break;
    }
}

// A bounding box in the grid: its half sizes and its centre.
struct BoxGridBound {
    float x, y, z;  // the half sizes
    float centreX, centreY, centreZ;
};

// The emitter of the grid takes, in this order:
//   openGrid()
//   for each layer:      openLayer(z)
//     for each row:      openRow(y)
//       for each box:    column(index, x) on the grid's first row only, then box(index, name, texture)
//                        closeRow(the row's bounding box)
//                        closeLayer(the layer's bounding box)
//   closeGrid(the grid's bounding box, shiftX, shiftY, shiftZ)
// `texture` is the number of the box's random texture, the count of the
// boxes walked so far with it, or 0 without random textures. Every row
// repeats the first row's columns, so an emitter makes the text of each
// column's position once, as column() hands it over. Reports the boxes
// walked to `progress` after each row.
template <class Emitter>
void walkBoxGrid(const RunRecords& run, ProgressLine& progress, Emitter& emit)
{
    const auto& [settings, files, layout] = run;
    const bool randomTextures = randomTexturesOn(settings);
    // The bounding boxes and the centring shift cannot end the run, so they
    // are computed once here: a half size is at most half the largest
    // single, and so is half a total, so a centre (total / 2 - half) and the
    // shift never leave the single range, and an enlarged half total (times
    // 1.01 / 2) neither. A row's box spans its boxes along X, one box along Y
    // and Z; a layer's its rows; the grid's every layer.
    const float bx = enlargedHalf(layout.boxTotalX), by = enlargedHalf(layout.boxTotalY);
    const float bz = enlargedHalf(layout.boxTotalZ);
    const float rowBy = enlargedHalf(settings.boxHeight), layerBz = enlargedHalf(settings.boxDepth);
    const float cx = centreOf(layout.boxTotalX, layout.boxHalfX), cy = centreOf(layout.boxTotalY, layout.boxHalfY);
    const float cz = centreOf(layout.boxTotalZ, layout.boxHalfZ);
    // The negated centre moves the grid onto the origin.
    const float shiftX = centringShift(layout.boxTotalX, layout.boxHalfX);
    const float shiftY = centringShift(layout.boxTotalY, layout.boxHalfY);
    const float shiftZ = centringShift(layout.boxTotalZ, layout.boxHalfZ);

    // These two run on over the whole grid, never reset at a row or a layer.
    float objectVariant = 0;         // 1 or 2 once a box is walked
    std::int64_t objectCounter = 0;  // the boxes walked so far; wide enough for any grid
    emit.openGrid();
    const float layerLimit = settings.countDeep, rowLimit = settings.countDown, columnLimit = settings.countAcross;
    for (float layer = 1; layer <= layerLimit; layer = nextPass(layer)) {
        // A position too large to store ends the run before the line that holds it.
        const float z = gridPosition(settings.boxDepth, settings.gap, layer);
        emit.openLayer(z);
        for (float row = 1; row <= rowLimit; row = nextPass(row)) {
            const float y = gridPosition(settings.boxHeight, settings.gap, row);
            emit.openRow(y);
            const bool firstRow = objectCounter == 0;
            std::size_t index = 0;
            for (float column = 1; column <= columnLimit; column = nextPass(column), ++index) {
                ++objectCounter;
                objectVariant = nextPass(objectVariant);
                if (objectVariant == 3) objectVariant = 1;
                if (firstRow) emit.column(index, gridPosition(settings.boxWidth, settings.gap, column));
                emit.box(index, objectVariant == 1 ? files.firstObjectName : files.secondObjectName,
                         randomTextures ? objectCounter : 0);
            }
            emit.closeRow(BoxGridBound{bx, rowBy, layerBz, cx, y, z});
            reportProgress(progress, objectCounter);
        }
        emit.closeLayer(BoxGridBound{bx, by, layerBz, cx, cy, z});
    }
    emit.closeGrid(BoxGridBound{bx, by, bz, cx, cy, cz}, shiftX, shiftY, shiftZ);
}

}  // namespace vexil
