// The number of random textures at a terminal: shown on a line of its own
// after the last answer, and gone from the screen when the run has ended.

#include "support/pty_session.h"
#include "support/test_files.h"

#include <string>

#include <gtest/gtest.h>

namespace vexil {

namespace {

TEST(TextureCountAtATerminal, ShownAfterTheAnswersAndClearedAtTheEnd)
{
    const std::filesystem::path directory = freshDirectory("texture-count");
    {
        PtySession session;
        startInPty(session, directory);
        ASSERT_TRUE(waitForScreen(session, [](const TerminalScreen& screen) {
            return cursorPlace(screen) == CursorPlace{0, 37};
        })) << screenText(session.screen);
        // Rounded boxes 3 across, 2 down, 1 deep with random textures: 6 of them.
        typeKeys(session, "a\rr\r2\r2\r1\r.5\r3\r2\r1\r.1\ry\rBox\rtex\r");
        ASSERT_TRUE(waitForEnd(session)) << screenText(session.screen);
        EXPECT_EQ(session.exitStatus, 0);

        // The screen as it stood just before the last clearing: the count on the
        // row after the file name's answer, the cursor at the start of the next.
        const std::string clear = "\x1b[H\x1b[2J";
        const auto lastClear = session.transcript.rfind(clear);
        ASSERT_NE(lastClear, std::string::npos) << "the screen was never cleared";
        TerminalScreen before(session.screen.rows, session.screen.columns);
        feedScreen(before, std::string_view(session.transcript).substr(0, lastClear));
        const std::string shown = screenText(before);
        EXPECT_TRUE(shown.ends_with("tex\n 6")) << shown;
        EXPECT_EQ(cursorPlace(before).column, 0) << "the count line is ended";

        EXPECT_EQ(screenText(session.screen), "Vexil 0.1");
    }
    std::filesystem::remove_all(directory);
}

}  // namespace

}  // namespace vexil
