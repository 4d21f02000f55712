#include "tiles/tile_grid.h"

#include "output/extended.h"

namespace {

// Bounding boxes are one per cent larger than what they hold; the factor is
// the single nearest 1.01, slightly below it.
const Extended boundingMargin = 1.01f;

// Position of the tile or row of pass p: (size x p + gap x p) - (size + gap).
// Written this way the first one lies at exactly 0 whatever the sizes.
float gridPosition(float size, float gap, float pass)
{
    const Extended s = size, g = gap, p = pass;
    return toSingle((s * p + g * p) - (s + g));
}

float nextCount(float counter) { return toSingle(Extended(counter) + 1); }

}  // namespace

void writeTileGrid(ChannelTable& channels, const SceneSettings& settings,
                   const LayoutDimensions& layout, const OutputFileSet& files, ProgressLine& progress)
{
    OutputChannel& inc = channel(channels, 1);
    const Extended totalX = layout.tileTotalX, totalY = layout.tileTotalY;
    const Extended halfX = layout.tileHalfX, halfY = layout.tileHalfY;
    const Extended height = settings.tileHeight, r = settings.edgeRadius;

    writeString(inc, "composite {"); endLine(inc);

    // The variant runs on from row to row: with an odd count across the rows
    // start alternately with either variant, with an even one every column
    // holds one variant.
    float objectVariant = 0;
    const float rowLimit = settings.countDown;
    for (float row = 1; !(row > rowLimit); row = nextCount(row)) {
        const float y = gridPosition(settings.tileHeight, settings.gap, row);
        writeString(inc, "  composite {"); endLine(inc);

        const float columnLimit = settings.countAcross;
        for (float column = 1; !(column > columnLimit); column = nextCount(column)) {
            objectVariant = nextCount(objectVariant);
            if (objectVariant == 3) objectVariant = 1;
            const float x = gridPosition(settings.tileWidth, settings.gap, column);
            writeString(inc, "    object { "); writeString(inc, objectVariant == 1 ? files.firstObjectName : files.secondObjectName); writeString(inc, " translate <"); writeNumber(inc, x); writeNumber(inc, y); writeString(inc, "0> }"); endLine(inc);
        }

        // The row's box spans its tiles along X, one tile along Y, the thickness along Z.
        writeString(inc, "         bounded_by {"); endLine(inc);
        writeString(inc, "         box { UnitBox scale <"); writeNumber(inc, toSingle(totalX * boundingMargin / 2)); writeNumber(inc, toSingle(height * boundingMargin / 2)); writeNumber(inc, toSingle(r * boundingMargin)); writeString(inc, ">  translate <"); writeNumber(inc, toSingle(totalX / 2 - halfX)); writeNumber(inc, y); writeString(inc, "0 > }  "); endLine(inc);
        writeString(inc, "         }"); endLine(inc);
        writeString(inc, "   }"); endLine(inc);
        reportProgress(progress, static_cast<std::int64_t>(row) * settings.countAcross);
    }

    // The slab reaches from the tiles' middle plane to their back face, so it
    // shows only in the gaps. Written whatever the counts.
    writeString(inc, "    // optional grout"); endLine(inc);
    writeString(inc, "    object {"); endLine(inc);
    writeString(inc, "       box { UnitBox scale <"); writeNumber(inc, toSingle(totalX / 2)); writeNumber(inc, toSingle(totalY / 2)); writeNumber(inc, toSingle(r / 2)); writeString(inc, ">  translate <"); writeNumber(inc, toSingle(totalX / 2 - halfX)); writeNumber(inc, toSingle(totalY / 2 - halfY)); writeNumber(inc, toSingle(r / 2)); writeString(inc, "> }  "); endLine(inc);
    writeString(inc, "         texture { Grout_Texture }"); endLine(inc);
    writeString(inc, "    }"); endLine(inc);
    writeString(inc, ""); endLine(inc);

    // The whole grid's box, then the negated centre moves the grid onto the origin.
    writeString(inc, "         bounded_by {"); endLine(inc);
    writeString(inc, "         box { UnitBox scale <"); writeNumber(inc, toSingle(totalX * boundingMargin / 2)); writeNumber(inc, toSingle(totalY * boundingMargin / 2)); writeNumber(inc, toSingle(r * boundingMargin)); writeString(inc, ">  translate <"); writeNumber(inc, toSingle(totalX / 2 - halfX)); writeNumber(inc, toSingle(totalY / 2 - halfY)); writeString(inc, "0 > }  "); endLine(inc);
    writeString(inc, "         }"); endLine(inc);
    writeString(inc, "translate <"); writeNumber(inc, toSingle((totalX / 2 - halfX) * -1)); writeNumber(inc, toSingle((totalY / 2 - halfY) * -1)); writeString(inc, "0>"); endLine(inc);
    writeString(inc, "}"); endLine(inc);

    closeChannel(channels, 1);
    closeChannel(channels, 2);
}
