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

ProgressLine::ProgressLine(OutputChannel* screen, std::string label, std::int64_t total, ProgressTiming timing)
    : label(std::move(label)), total(total), timing(std::move(timing))
{
    if (screen == nullptr || total <= 0 || screen->column != 1) return;
    this->screen = screen;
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
    const std::string text = progressText(progress, done).substr(0, progress.screen->width - 1);
    showOnScreen(*progress.screen, "\r" + text + "\x1b[K");
    progress.shown = true;
    progress.shownAt = now;
}

}  // namespace vexil
