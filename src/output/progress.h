#pragma once
// A progress line for long runs at a terminal. Writing a grid of a million
// boxes or tens of thousands of textures takes a moment: once a stage has
// gone on for more than half a second, one console line tells how far it is,
// "Boxes written: 450000 of 1000000 (45%)", renewed a few times a second.
// The line is erased when its stage ends, so nothing after it ever lands on
// it and the screen never keeps it. Redirected output never gets it, and it
// never goes near the files.
//
// The generators report after each row or texture. Most reports cost one
// comparison: the clock is read only about a thousand times in a stage.

#include "output/output_channel.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace vexil {

using ProgressClock = std::function<std::chrono::steady_clock::time_point()>;

struct ProgressTiming {
    ProgressClock clock = [] { return std::chrono::steady_clock::now(); };
    std::chrono::milliseconds quietFor{500};  // nothing is shown before this
    std::chrono::milliseconds interval{250};  // the line is renewed at most this often
};

// Erased when it goes out of scope, also when a failure ends the stage.
struct ProgressLine {
    ProgressLine() = default;  // one that never shows anything
    // Shows on `shownOn`, the console channel of a terminal, when the count is
    // positive and the cursor stands at the start of a line; silent otherwise,
    // and always silent without a screen (redirected output).
    ProgressLine(OutputChannel* shownOn, std::string lineLabel, std::int64_t count, ProgressTiming times = {});
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    OutputChannel* screen = nullptr;  // nullptr: silent
    std::string label;                // "Boxes written"
    std::int64_t total = 0;
    ProgressTiming timing;
    std::chrono::steady_clock::time_point started, shownAt;
    std::int64_t nextCheck = std::numeric_limits<std::int64_t>::max();  // count at which to look at the clock
    std::int64_t checkStep = 1;
    bool shown = false;
};

// The silent line that generators report to when nobody watches (tests).
ProgressLine& silentProgress();

// Looks at the clock and shows or renews the line when it is time.
void checkProgress(ProgressLine& progress, std::int64_t done);

// `done` of the total are written.
inline void reportProgress(ProgressLine& progress, std::int64_t done)
{
    if (done >= progress.nextCheck) checkProgress(progress, done);
}

// The text of the line: "Boxes written: 450000 of 1000000 (45%)".
std::string progressText(const ProgressLine& progress, std::int64_t done);

}  // namespace vexil
