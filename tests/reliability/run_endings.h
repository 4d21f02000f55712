#pragma once
// How a run of the built program ended, read from what it showed on
// redirected output with its standard error (a report is followed there by
// its message, the banner perhaps by warnings about the answers), and
// what the files it left must look like.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace vexil {

enum class Ending {
    banner,       // "Vexil 0.1" on the last line, no report
    report,       // one report line, the last line
    breakReport,  // "*Break*" at the very end, no report line
    unclear,      // none of these: a fault
};

struct RunEnding {
    Ending ending = Ending::unclear;
    std::string message;  // the report's message, for Ending::report
    std::string why;      // for Ending::unclear
};

// The report line form: "<message> in module VEXIL    at address XXXX:XXXX".
bool isReportLine(const std::string& line);

// The line on standard error that names a refused answer of an answer file:
// "vexil: standard input line N: ...".
bool isRefusedAnswerLine(const std::string& line);

// The lines that name refused answers are passed over wherever they stand.
RunEnding endingOf(const std::string& shown);

// The messages a report may carry.
bool isKnownMessage(const std::string& message);

using FileList = std::vector<std::pair<std::string, std::string>>;  // name, bytes

// What is wrong with the files left after the banner: there must be three,
// the include, declarations and scene file, each ending on a whole line and
// naming one another as the scene file and the declarations heading do.
std::vector<std::string> faultsOfCompleteFiles(const FileList& files);

// Every file ends on a whole line or is empty.
std::vector<std::string> faultsOfWholeLines(const FileList& files);

// How the files on disk differ from the expected ones: names, sizes and the
// first differing line; empty when they are equal.
std::vector<std::string> differences(const FileList& actual, const FileList& expected);

// The bytes shown with control bytes escaped, for a failure message.
std::string escaped(const std::string& bytes, std::size_t limit = 400);

}  // namespace vexil
