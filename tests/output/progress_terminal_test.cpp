// A long run at a terminal shows its progress line and still ends with the
// banner alone on the screen. The clock runs two hundred times faster under
// libfaketime, so a grid written in a few hundredths of a second lasts
// seconds for the program.

#include "support/fake_time.h"
#include "support/pty_session.h"
#include "support/required_tools.h"
#include "support/test_files.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace vexil {

namespace {

TEST(ProgressAtATerminal, ShownDuringALongRunAndGoneFromTheFinalScreen)
{
    REQUIRE_TOOL(fakeTimeInstalled(), "libfaketime", "faketime");
    const std::filesystem::path directory = freshDirectory("progress");
    {
        PtySession session;
        startInPty(session, directory, fakeTimeEnvironment("+0 x200"));
        ASSERT_TRUE(waitForScreen(session, [](const TerminalScreen& screen) {
            return cursorPlace(screen) == CursorPlace{0, 37};
        })) << screenText(session.screen);
        // 216,000 boxes, no random textures.
        typeKeys(session, "a\rr\r2\r2\r2\r.25\r60\r60\r60\r.5\rn\rBox\rbig\r");
        ASSERT_TRUE(waitForEnd(session)) << screenText(session.screen);
        EXPECT_EQ(session.exitStatus, 0);

        EXPECT_NE(session.transcript.find("\rBoxes written: "), std::string::npos) << "the line was shown";
        EXPECT_NE(session.transcript.find(" of 216000 ("), std::string::npos);
        EXPECT_EQ(screenText(session.screen), "Vexil 0.1");
    }
    std::filesystem::remove_all(directory);
}

}  // namespace

}  // namespace vexil
