#pragma once
// What a run did, told on standard error after a normal end (-v, --verbose):
// each file written with its size, the clock readings that the random
// textures came from, and the ray tracer's command for the scene.

#include "output/channel_table.h"
#include "random/clock.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vexil {

// The readings a clock gave, in the order taken.
struct ClockReadings {
    std::int64_t count = 0;
    std::int64_t changes = 0;  // readings that differ from the one before
    TimeOfDay first;
    TimeOfDay last;
};

// `clock`, each of whose readings is noted in `readings` (which must outlive it).
Clock recordingClock(Clock clock, ClockReadings& readings);

// The lines, each ended by LF:
//   vexil: wrote floor.inc, 1234 bytes         (for each file, in the order closed)
//   vexil: the random textures came from one clock reading, 08:00:02.80 (24 readings);
//     --clock=08:00:02.80 draws them again     (or the number of readings and their range)
//   vexil: render the scene with:
//   povray +MV1.0 -D -GW +Ifloor.pov ...       (alone on its line, to be pasted)
std::string runSummary(const std::vector<WrittenFile>& files, const ClockReadings& readings,
                       const std::string& renderCommandLine);

}  // namespace vexil
