#include "tiles/tile_grid.h"

#include "driver/grid_steps.h"

namespace vexil {

void writeTileGrid(ChannelTable& channels, const SceneSettings& settings,
                   const LayoutDimensions& layout, const OutputFileSet& files, ProgressLine& progress)
{
    OutputChannel& inc = channel(channels, 1);
    const Extended totalX = layout.tileTotalX, totalY = layout.tileTotalY, r = settings.edgeRadius;

    writeString(inc, "composite {"); endLine(inc);

    // The variant runs on from row to row: with an odd count across the rows
    // start alternately with either variant, with an even one every column
    // holds one variant.
    float objectVariant = 0;
    const float rowLimit = settings.countDown;
    for (float row = 1; !(row > rowLimit); row = nextPass(row)) {
        const float y = gridPosition(settings.tileHeight, settings.gap, row);
        writeString(inc, "  composite {"); endLine(inc);

        const float columnLimit = settings.countAcross;
        for (float column = 1; !(column > columnLimit); column = nextPass(column)) {
            objectVariant = nextPass(objectVariant);
            if (objectVariant == 3) objectVariant = 1;
            const float x = gridPosition(settings.tileWidth, settings.gap, column);
            writeString(inc, "    object { "); writeString(inc, objectVariant == 1 ? files.firstObjectName : files.secondObjectName); writeString(inc, " translate <"); writeNumber(inc, x); writeNumber(inc, y); writeString(inc, "0> }"); endLine(inc);
        }

        // The row's box spans its tiles along X, one tile along Y, the thickness along Z.
        writeString(inc, "         bounded_by {"); endLine(inc);
        writeString(inc, "         box { UnitBox scale <"); writeNumber(inc, enlargedHalf(layout.tileTotalX)); writeNumber(inc, enlargedHalf(settings.tileHeight)); writeNumber(inc, enlarged(settings.edgeRadius)); writeString(inc, ">  translate <"); writeNumber(inc, centreOf(layout.tileTotalX, layout.tileHalfX)); writeNumber(inc, y); writeString(inc, "0 > }  "); endLine(inc);
        writeString(inc, "         }"); endLine(inc);
        writeString(inc, "   }"); endLine(inc);
        reportProgress(progress, static_cast<std::int64_t>(row) * settings.countAcross);
    }

    // The slab reaches from the tiles' middle plane to their back face, so it
    // shows only in the gaps. Written whatever the counts.
    writeString(inc, "    // optional grout"); endLine(inc);
    writeString(inc, "    object {"); endLine(inc);
    writeString(inc, "       box { UnitBox scale <"); writeNumber(inc, toSingle(totalX / 2)); writeNumber(inc, toSingle(totalY / 2)); writeNumber(inc, toSingle(r / 2)); writeString(inc, ">  translate <"); writeNumber(inc, centreOf(layout.tileTotalX, layout.tileHalfX)); writeNumber(inc, centreOf(layout.tileTotalY, layout.tileHalfY)); writeNumber(inc, toSingle(r / 2)); writeString(inc, "> }  "); endLine(inc);
    writeString(inc, "         texture { Grout_Texture }"); endLine(inc);
    writeString(inc, "    }"); endLine(inc);
    writeString(inc, ""); endLine(inc);

    // The whole grid's box, then the negated centre moves the grid onto the origin.
    writeString(inc, "         bounded_by {"); endLine(inc);
    writeString(inc, "         box { UnitBox scale <"); writeNumber(inc, enlargedHalf(layout.tileTotalX)); writeNumber(inc, enlargedHalf(layout.tileTotalY)); writeNumber(inc, enlarged(settings.edgeRadius)); writeString(inc, ">  translate <"); writeNumber(inc, centreOf(layout.tileTotalX, layout.tileHalfX)); writeNumber(inc, centreOf(layout.tileTotalY, layout.tileHalfY)); writeString(inc, "0 > }  "); endLine(inc);
    writeString(inc, "         }"); endLine(inc);
    writeString(inc, "translate <"); writeNumber(inc, centringShift(layout.tileTotalX, layout.tileHalfX)); writeNumber(inc, centringShift(layout.tileTotalY, layout.tileHalfY)); writeString(inc, "0>"); endLine(inc);
    writeString(inc, "}"); endLine(inc);

    closeChannel(channels, 1);
    closeChannel(channels, 2);
}

}  // namespace vexil
