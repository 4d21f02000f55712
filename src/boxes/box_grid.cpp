#include "boxes/box_grid.h"

#include "boxes/box_walk.h"
#include "output/line_writer.h"
#include "output/number_text.h"
#include "output/text.h"
#include "scene/run_files.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vexil {

namespace {

// The version-1 lines of the grid: a composite per row, one per layer and
// one around the layers, each with its bounding box.
struct BoxGridEmitter {
    OutputChannel& out;
    const OutputFileSet& files;
    std::vector<NumberItemText> columnX;  // the first row's positions, copied by every row
    NumberItemText rowY{}, layerZ{};

    void openGrid()
    {
        // With the header's two, three empty lines stand before the outer composite.
        writeLine(out, "");
        writeLine(out, "composite {");
    }

    void openLayer(float z)
    {
        layerZ = numberItemText(z);
        writeLine(out, " composite {");
    }

    void openRow(float y)
    {
        rowY = numberItemText(y);
        writeLine(out, "   composite {");
    }

    void column(std::size_t index, float x) { columnX[index] = numberItemText(x); }

    void box(std::size_t index, const std::string& name, std::int64_t texture)
    {
        const NumberItemText& x = columnX[index];
        if (texture != 0) {
            const std::string number = trimLeading(integerText(texture));
            writeLine(out, "     object { ", name, " texture { ", files.texturePrefix, "Tex", number, " } translate <",
                      x, rowY, layerZ, "> }");
        } else {
            writeLine(out, "     object { ", name, " translate <", x, rowY, layerZ, "> }");
        }
    }

    // A box scaled by the half sizes around the centre.
    void writeBound(const BoxGridBound& b)
    {
        writeLine(out, "         bounded_by {");
        writeLine(out, "         box { UnitBox scale <", b.x, b.y, b.z, ">  translate <", b.centreX, b.centreY,
                  b.centreZ, "> }  ");
        writeLine(out, "         }");
    }

    void closeRow(const BoxGridBound& row)
    {
        writeBound(row);
        writeLine(out, "     }");
    }

    void closeLayer(const BoxGridBound& layer)
    {
        writeLine(out, "");
        writeBound(layer);
        writeLine(out, "   }");
        writeLine(out, "");
    }

    void closeGrid(const BoxGridBound& grid, float shiftX, float shiftY, float shiftZ)
    {
        writeBound(grid);
        writeLine(out, "translate <", shiftX, shiftY, shiftZ, ">");
        writeLine(out, "}");
    }
};

}  // namespace

void writeBoxGrid(ChannelTable& channels, const RunRecords& run, ProgressLine& progress)
{
    const std::size_t across = static_cast<std::size_t>(std::max<int>(run.settings.countAcross, 0));
    BoxGridEmitter emitter{channel(channels, includeChannel), run.files, std::vector<NumberItemText>(across)};
    walkBoxGrid(run, progress, emitter);
    closeIncludeFile(channels);
}

}  // namespace vexil
