/*
 * Builds the settings record from tile sizes, runs the tile writers against a memory channel table
 * and hands back both files as raw bytes and as split lines. The raw bytes let a test check line
 * ends, while the lines feed the two search helpers, which work on any list of lines.
 */
#include "tiles/tile_run.h"

#include "driver/scene_writers.h"
#include "output/channel_table.h"
#include "support/run_records.h"
#include "support/test_files.h"

#include <algorithm>
#include <utility>

#include <gtest/gtest.h>

namespace vexil {

SceneSettings tileSettings(const TileSizes& sizes, const std::string& fileName)
{
    SceneSettings settings;
    settings.modeChoice = std::string(1, 'b');
    settings.tileWidth = sizes.width;
    settings.tileHeight = sizes.height;
    settings.edgeRadius = sizes.edgeRadius;
    settings.countAcross = static_cast<std::int16_t>(sizes.across);
    settings.countDown = static_cast<std::int16_t>(sizes.down);
    settings.gap = sizes.gap;
    settings.fileName = fileName;
    return settings;
}

TileFiles writeTilesInMemory(SceneSettings settings, SceneLanguage language)
{
    const RunRecords run = recordsFor(std::move(settings));
    ChannelTable table = memoryChannelTable();
    writeTileSet(table, sceneWriters(language), run);

    for (const auto& open : table.openChannels) EXPECT_FALSE(open.has_value()) << "a channel was left open";
    TileFiles written;
    written.include = table.memoryFiles[run.files.includeFileName];
    written.declarations = table.memoryFiles[run.files.declarationFileName];
    written.includeLines = crLfLines(written.include);
    written.declarationLines = crLfLines(written.declarations);
    return written;
}

std::vector<std::string> tileObjectLines(const std::vector<std::string>& includeLines)
{
    std::vector<std::string> objects;
    // The blank after the brace matters: it keeps out the grout's "    object {" line, and the
    // deeper indent keeps out a 3.7 row's "  object {".
    for (const auto& line : includeLines)
        if (line.starts_with("    object { ")) objects.push_back(line);
    return objects;
}

int countRuns(const std::vector<std::string>& lines, const std::vector<std::string>& run)
{
    int found = 0;
    // Adding to start, not subtracting the sizes, avoids unsigned wraparound when the run is
    // longer than the lines. Overlapping matches each count.
    for (std::size_t start = 0; start + run.size() <= lines.size(); ++start)
        if (std::equal(run.begin(), run.end(), lines.begin() + static_cast<std::ptrdiff_t>(start))) ++found;
    return found;
}

}  // namespace vexil
