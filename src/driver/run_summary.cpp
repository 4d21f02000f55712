/*
 * Tallies the clock readings while a run goes on, then words the tally, the written files and the
 * render command as text for the caller to print. The summary reads the tally as it stands, so it
 * belongs after the last reading.
 */
#include "driver/run_summary.h"

#include "output/text.h"

#include <utility>

namespace vexil {

Clock recordingClock(Clock clock, ClockReadings& readings)
{
    // The tally is held by reference, so copies of the returned clock all add to the same one.
    return [clock = std::move(clock), &readings] {
        const TimeOfDay now = clock();
        // The first reading has no predecessor to differ from: 08:00:01, 08:00:01, 08:00:02 give
        // count 3 and changes 1.
        if (readings.count == 0)
            readings.first = now;
        else if (now != readings.last)
            ++readings.changes;
        readings.last = now;
        ++readings.count;
        return now;
    };
}

namespace {

std::string readingsLine(const ClockReadings& readings)
{
    const std::string count = std::to_string(readings.count) + (readings.count == 1 ? " reading" : " readings");
    // Without a change every reading equals the first, so one time stands for them all.
    if (readings.changes == 0) {
        const std::string reading = timeOfDayText(readings.first);
        std::string line = "vexil: the random textures came from one clock reading, " + reading + " (" + count + ")";
        // A leap second's reading, 60, is one that --clock does not take.
        if (timeOfDayNamed(reading)) line += "; --clock=" + reading + " draws them again";
        return line + "\n";
    }
    return "vexil: the random textures came from " + count + " of the clock, " + std::to_string(readings.changes + 1) +
           " different, from " + timeOfDayText(readings.first) + " to " + timeOfDayText(readings.last) +
           "; no single --clock draws them again\n";
}

}  // namespace

std::string runSummary(const std::vector<WrittenFile>& files, const ClockReadings& readings,
                       const std::string& renderCommandLine)
{
    std::string lines;
    for (const WrittenFile& file : files)
        lines += "vexil: wrote " + visibleText(file.name) + ", " + std::to_string(file.bytes) +
                 (file.bytes == 1 ? " byte\n" : " bytes\n");
    // With no reading taken, first and last hold no time to show.
    if (readings.count > 0) lines += readingsLine(readings);
    lines += "vexil: render the scene with:\n" + renderCommandLine + "\n";
    return lines;
}

}  // namespace vexil
