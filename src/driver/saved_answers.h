#pragma once
// The accepted answers of a run kept in a file of the user's (--save-answers),
// so that the run can be made again from it: `vexil < FILE`.

#include "output/channel_table.h"

#include <string>
#include <vector>

namespace vexil {

// Writes `answerLines`, each ended by LF, to `answersFile`. A regular file,
// or a new one, is written whole or not at all: into a temporary file in
// its directory, which then takes its place (a link is followed, and the
// file it leads to replaced; an existing file keeps its permissions). A
// device or a pipe that the name denotes is written directly. The file then
// counts as one of the run's, so that no channel opens it. A failure ends
// the run with the message of a file that cannot be created or written,
// naming `answersFile`, and leaves no temporary file behind.
void saveAnswers(ChannelTable& channels, const std::string& answersFile, const std::vector<std::string>& answerLines);

}  // namespace vexil
