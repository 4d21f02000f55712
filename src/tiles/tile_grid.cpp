#include "tiles/tile_grid.h"

#include "output/line_writer.h"
#include "scene/grid_steps.h"
#include "scene/run_files.h"

#include <algorithm>
#include <vector>

namespace vexil {

void writeTileGrid(ChannelTable& channels, const RunRecords& run, ProgressLine& progress)
{
    const auto& [settings, files, layout] = run;
    OutputChannel& inc = channel(channels, includeChannel);
    // The bounding half sizes (b), the centre (c) and the grout slab's half
    // sizes (g) are computed once here: they stay inside the single range for
    // any stored totals and an edge radius whose double the header stored. A
    // row's box spans its tiles along X, one tile along Y and the thickness
    // along Z. The slab reaches from the tiles' middle plane to their back
    // face, so it shows only in the gaps.
    const float bx = enlargedHalf(layout.tileTotalX), bz = enlarged(settings.edgeRadius);
    const float rowBy = enlargedHalf(settings.tileHeight), gridBy = enlargedHalf(layout.tileTotalY);
    const float cx = centreOf(layout.tileTotalX, layout.tileHalfX), cy = centreOf(layout.tileTotalY, layout.tileHalfY);
    const float gx = toSingle(Extended(layout.tileTotalX) / 2), gy = toSingle(Extended(layout.tileTotalY) / 2);
    const float gz = toSingle(Extended(settings.edgeRadius) / 2);

    writeLine(inc, "composite {");

    // The variant runs on from row to row: with an odd count across the rows
    // start alternately with either variant, with an even one every column
    // holds one variant.
    float objectVariant = 0;
    // Every row repeats the columns' positions: the first row makes their
    // texts, one at each line (a position too large to store ends the run
    // there), and the rows after it copy them.
    std::vector<NumberItemText> columnX(static_cast<std::size_t>(std::max<int>(settings.countAcross, 0)));
    const float rowLimit = settings.countDown;
    for (float row = 1; !(row > rowLimit); row = nextPass(row)) {
        const float y = gridPosition(settings.tileHeight, settings.gap, row);
        const NumberItemText rowY = numberItemText(y);
        writeLine(inc, "  composite {");

        const float columnLimit = settings.countAcross;
        std::size_t index = 0;
        for (float column = 1; !(column > columnLimit); column = nextPass(column), ++index) {
            objectVariant = nextPass(objectVariant);
            if (objectVariant == 3) objectVariant = 1;
            if (row == 1) columnX[index] = numberItemText(gridPosition(settings.tileWidth, settings.gap, column));
            const std::string& name = objectVariant == 1 ? files.firstObjectName : files.secondObjectName;
            writeLine(inc, "    object { ", name, " translate <", columnX[index], rowY, "0> }");
        }

        writeLine(inc, "         bounded_by {");
        writeLine(inc, "         box { UnitBox scale <", bx, rowBy, bz, ">  translate <", cx, y, "0 > }  ");
        writeLine(inc, "         }");
        writeLine(inc, "   }");
        reportProgress(progress, static_cast<std::int64_t>(row) * settings.countAcross);
    }

    // Written whatever the counts.
    writeLine(inc, "    // optional grout");
    writeLine(inc, "    object {");
    writeLine(inc, "       box { UnitBox scale <", gx, gy, gz, ">  translate <", cx, cy, gz, "> }  ");
    writeLine(inc, "         texture { Grout_Texture }");
    writeLine(inc, "    }");
    writeLine(inc, "");

    // The whole grid's box, then the negated centre moves the grid onto the origin.
    const float shiftX = centringShift(layout.tileTotalX, layout.tileHalfX);
    const float shiftY = centringShift(layout.tileTotalY, layout.tileHalfY);
    writeLine(inc, "         bounded_by {");
    writeLine(inc, "         box { UnitBox scale <", bx, gridBy, bz, ">  translate <", cx, cy, "0 > }  ");
    writeLine(inc, "         }");
    writeLine(inc, "translate <", shiftX, shiftY, "0>");
    writeLine(inc, "}");

    closeIncludeFile(channels);
    closeDeclarationFile(channels);
}

}  // namespace vexil
