/*
 * Sends version-1 lines through a fresh LanguageStage as one CR LF text and cuts the output into
 * lines again; also builds a stopped-clock environment.
 */
#include "language/stage_support.h"

#include "language/language_stage.h"
#include "support/run_vexil.h"

namespace vexil {

std::vector<std::string> stoppedClockAt(const std::string& secondsAndHundredths)
{
    return {"FAKETIME=2026-12-20 08:00:" + secondsAndHundredths + "5", "TZ=UTC",
            std::string("LD_PRELOAD=") + fakeTimeLibrary, "ASAN_OPTIONS=verify_asan_link_order=0"};
}

std::vector<std::string> translatedLines(int channelNumber, const std::vector<std::string>& lines,
                                         const GridOutline& outline)
{
    LanguageStage stage;
    stage.channelNumber = channelNumber;
    stage.outline = outline;
    std::string out;
    passText(stage, crLfText(lines), out);
    // Runs after the whole text has passed and adds to the same string.
    finishText(stage, out);
    return crLfLines(out);
}

}  // namespace vexil
