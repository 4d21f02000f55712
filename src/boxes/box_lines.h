#pragma once
// The one line shape that every part of a box array writes most: a literal
// alone on its line.

#include <string_view>

#include "output/output_channel.h"

namespace vexil {

// A literal and the line end; an empty literal makes an empty line (CR LF alone).
inline void writeLine(OutputChannel& out, std::string_view text)
{
    writeString(out, text);
    endLine(out);
}

}  // namespace vexil
