#include "output/progress.h"

#include <algorithm>

namespace vexil {

// Escape sequences used:
//   CR        back to column 1 of the line
//   ESC [ K   erase from the cursor to the end of the line

namespace {

// About this many looks at the clock in a stage, however large.
constexpr std::int64_t checksPerStage = 1024;

void showOnScreen(OutputChannel& screen, const std::string& bytes)
{
    screen.bytes += bytes;
    flushChannel(screen);
}

}  // namespace

ProgressLine::ProgressLine(OutputChannel* shownOn, std::string lineLabel, std::int64_t count, ProgressTiming times)
    : label(std::move(lineLabel)), total(count), timing(std::move(times))
{
    if (shownOn == nullptr || total <= 0 || shownOn->column != 1) return;
    screen = shownOn;
    started = this->timing.clock();
    checkStep = std::max<std::int64_t>(1, total / checksPerStage);
    nextCheck = checkStep;
}

ProgressLine::~ProgressLine()
{
    // The cursor goes back to column 1 of an empty line, where the console
    // channel believes it is.
    if (shown) showOnScreen(*screen, "\r\x1b[K");
}

ProgressLine& silentProgress()
{
    static ProgressLine silent;
    return silent;
}

std::string progressText(const ProgressLine& progress, std::int64_t done)
{
    const std::int64_t percent = progress.total > 0 ? done * 100 / progress.total : 0;
    return progress.label + ": " + std::to_string(done) + " of " + std::to_string(progress.total) + " (" +
           std::to_string(percent) + "%)";
}

void checkProgress(ProgressLine& progress, std::int64_t done)
{
    progress.nextCheck = done + progress.checkStep;
    const auto now = progress.timing.clock();
    if (now - progress.started < progress.timing.quietFor) return;
    if (progress.shown && now - progress.shownAt < progress.timing.interval) return;
    // Kept within one screen line, so that CR goes back to its start.
    const auto room = static_cast<std::size_t>(std::max(progress.screen->width - 1, 0));
    const std::string text = progressText(progress, done).substr(0, room);
    showOnScreen(*progress.screen, "\r" + text + "\x1b[K");
    progress.shown = true;
    progress.shownAt = now;
}

}  // namespace vexil
