#pragma once
// The stage between the generators and the files that writes the current
// language. The generators write version-1 text, the one form of each file;
// the stage reads it line by line as the channel hands its buffers on, and
// appends each line's current-language form. It holds no more than a line
// and, where the current form needs to see ahead, one variant's union or
// one texture; what the grid's unions hold it knows from the outline.

#include <string>
#include <string_view>

#include "language/declaration_lines.h"
#include "language/grid_outline.h"
#include "language/include_lines.h"
#include "language/scene_lines.h"
#include "output/output_channel.h"

namespace vexil {

struct LanguageStage {
    int channelNumber = 0;     // 1 include file, 2 declarations, 3 scene file
    GridOutline outline;
    std::string partialLine;   // the start of a line whose end has not come yet
    IncludeState include;
    DeclarationState declarations;
    SceneState scene;
};

// Appends the current-language form of every line that `bytes` completes.
void passText(LanguageStage& stage, std::string_view bytes, std::string& out);

// Appends what the stage still holds: a line without its end and what was
// held for a later line, as written so far. Only a file cut short by a
// failure ends that way.
void finishText(LanguageStage& stage, std::string& out);

// The channel stage of a stage made for channel `channelNumber`. A small
// file is translated as its channel closes; a large one on a thread of its
// own (language/stage_worker.h), a few buffers behind the generator.
ChannelStage currentLanguageStage(int channelNumber, const GridOutline& outline);

}  // namespace vexil
