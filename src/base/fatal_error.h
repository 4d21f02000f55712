#pragma once
// The one failure type of the program. Every failure of the platform, every
// value too large to store and the user's break end the run: they are thrown
// as a FatalError, caught once at the top of the run and reported there.

#include <source_location>
#include <string>
#include <string_view>

namespace vexil {

struct FatalError {
    std::string message;        // the report's message text, such as "Disk full"
    std::string location;       // "XXXX:XXXX", fixed for each place that raises
    std::string fileName = {};  // the output file concerned; empty when the failure is not a file's
};

// The break report ("*Break*") takes a path of its own at the top.
inline constexpr std::string_view breakMessage = "*Break*";

// Throws a FatalError whose location is derived from the calling line, so the
// same failure at the same place always reports the same address.
[[noreturn]] void raiseFatal(std::string_view message, std::source_location where = std::source_location::current());

// The same for a failure of the output file `fileName`, which a caller's
// log is told along with the message.
[[noreturn]] void raiseFileFatal(std::string_view message, std::string_view fileName,
                                 std::source_location where = std::source_location::current());

// The four-colon-four hexadecimal location of a source position.
std::string failureLocation(std::string_view file, unsigned line);

}  // namespace vexil
