#pragma once
// The whole run in memory, as the program runs it on an answer file: the same
// dialogue, stages and fatal report, but on a scripted console and memory
// channels. What it shows and writes is what the built program must show on
// redirected output and leave on disk for the same answers.

#include "random/clock.h"
#include "scene/output_file_set.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vexil {

struct InMemoryRun {
    std::string console;                       // everything the console showed
    std::string refusals;                      // the lines on standard error that name refused answers
    std::map<std::string, std::string> files;  // every file opened, by name
};

// `clock` gives every reading of the random textures.
InMemoryRun runInMemory(std::string_view input, const TimeOfDay& clock);

// The file names that the answers lead to; none when the dialogue does not
// get that far. Only the dialogue is run, so this is cheap for any answers.
std::optional<OutputFileSet> outputNamesFor(std::string_view input);

}  // namespace vexil
