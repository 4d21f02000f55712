#include "tiles/tile_grid_37.h"

#include "language/shapes_37.h"
#include "output/line_writer.h"
#include "scene/grid_steps.h"
#include "scene/run_files.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vexil {

void writeTileGrid37(ChannelTable& channels, const RunRecords& run, ProgressLine& progress)
{
    const auto& [settings, files, layout] = run;
    OutputChannel& inc = channel(channels, includeChannel);
    // The centre (c) and the grout slab's half sizes (g), as version 1 has
    // them. Version 1's bounding sizes, which are not written here, stay in
    // the single range for any stored sizes (tiles/tile_grid.cpp), so leaving
    // them out changes no failure.
    const float cx = centreOf(layout.tileTotalX, layout.tileHalfX), cy = centreOf(layout.tileTotalY, layout.tileHalfY);
    const float gx = toSingle(Extended(layout.tileTotalX) / 2), gy = toSingle(Extended(layout.tileTotalY) / 2);
    const float gz = toSingle(Extended(settings.edgeRadius) / 2);

    // A row holds the tiles across; the grid its rows, when they hold tiles,
    // and the grout slab.
    const std::int64_t across = std::max<std::int64_t>(settings.countAcross, 0);
    const std::int64_t rows = across > 0 ? std::max<std::int64_t>(settings.countDown, 0) : 0;
    writeLine(inc, unionOpening(rows + 1));

    // The variant runs on from row to row, as in version 1.
    float objectVariant = 0;
    std::vector<ComponentText> columnX(static_cast<std::size_t>(across));
    const float rowLimit = settings.countDown;
    for (float row = 1; !(row > rowLimit); row = nextPass(row)) {
        const float y = gridPosition(settings.tileHeight, settings.gap, row);
        const ComponentText rowY = componentText(y);
        if (across > 0) writeLine(inc, "  ", unionOpening(across));

        const float columnLimit = settings.countAcross;
        std::size_t index = 0;
        for (float column = 1; !(column > columnLimit); column = nextPass(column), ++index) {
            objectVariant = nextPass(objectVariant);
            if (objectVariant == 3) objectVariant = 1;
            if (row == 1) columnX[index] = componentText(gridPosition(settings.tileWidth, settings.gap, column));
            const std::string& name = objectVariant == 1 ? files.firstObjectName : files.secondObjectName;
            writeLine(inc, "    object { ", name, " translate ", vectorItem(columnX[index], rowY, "0"), " }");
        }

        if (across > 0) writeLine(inc, "   }");
        reportProgress(progress, static_cast<std::int64_t>(row) * settings.countAcross);
    }

    // Written whatever the counts.
    writeLine(inc, "    // optional grout");
    writeLine(inc, "    object {");
    writeLine(inc, "       box { ", vectorItem(-gx, -gy, -gz), ", ", vectorItem(gx, gy, gz), " translate ",
              vectorItem(cx, cy, gz), " }");
    writeLine(inc, "         texture { Grout_Texture }");
    writeLine(inc, "    }");
    writeLine(inc, "");

    // The negated centre moves the grid onto the origin.
    const float shiftX = centringShift(layout.tileTotalX, layout.tileHalfX);
    const float shiftY = centringShift(layout.tileTotalY, layout.tileHalfY);
    writeLine(inc, "translate ", vectorItem(shiftX, shiftY, "0"));
    writeLine(inc, "}");

    closeIncludeFile(channels);
    closeDeclarationFile(channels);
}

}  // namespace vexil
