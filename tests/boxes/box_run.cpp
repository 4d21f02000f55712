/*
 * Collects the generator's two outputs from different places in one channel table: the include
 * file from the stored files once its channel is closed, the declarations from the channel still
 * open.
 */
#include "boxes/box_run.h"

#include "driver/scene_writers.h"
#include "output/channel_table.h"
#include "support/run_records.h"
#include "support/test_files.h"

#include <utility>

namespace vexil {

SceneSettings cubeSettings()
{
    SceneSettings s;
    s.modeChoice = "A";
    s.boxKind = "R";
    s.boxWidth = 4;
    s.boxHeight = 4;
    s.boxDepth = 4;
    s.edgeRadius = 0.5f;
    s.countAcross = 2;
    s.countDown = 2;
    s.countDeep = 1;
    // Side 4 plus gap 1 puts neighbouring centres 5 apart.
    s.gap = 1;
    s.fileName = "cube";
    s.randomTextures = "N";
    return s;
}

BoxRun runBoxArray(SceneSettings settings, SceneLanguage language)
{
    const RunRecords records = recordsFor(std::move(settings));
    const OutputFileSet& files = records.files;
    ChannelTable table = memoryChannelTable();
    writeBoxArray(table, sceneWriters(language), records);

    BoxRun run;
    // An empty channel 1 alone could also mean it was never opened, so the stored file must exist
    // too.
    run.includeClosed = !table.openChannels[1] && table.memoryFiles.count(files.includeFileName) == 1;
    run.declarationsOpen = table.openChannels[2].has_value() &&
                           table.openChannels[2]->name == files.declarationFileName;
    // Bytes stay empty when their flag is false, so check the flag before comparing them.
    if (run.includeClosed) run.includeBytes = table.memoryFiles[files.includeFileName];
    if (run.declarationsOpen) run.declarationBytes = table.openChannels[2]->bytes;
    return run;
}

std::vector<std::string> linesOf(const std::string& bytes) { return crLfLines(bytes); }

std::string answersName(std::string_view boxKind, std::string_view randomTextures)
{
    // Answers go in unchanged, so they must hold only characters GoogleTest accepts in names.
    auto part = [](std::string_view answer) { return answer.empty() ? std::string("Empty") : std::string(answer); };
    return "Kind" + part(boxKind) + "_Textures" + part(randomTextures);
}

}  // namespace vexil
