// The dialogue on a scripted console: the questions of each mode with their
// exact prompts, the answers in their fields, and the refused mode answer
// with its restart.

#include "base/fatal_error.h"
#include "driver/dialogue.h"
#include "support/terminal_screen.h"
#include "tiles/typical_floor.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vexil {

namespace {

std::string lines(const std::vector<std::string>& shown)
{
    std::string text;
    for (const auto& line : shown) text += line + "\n";
    return text;
}

TEST(Dialogue, TilesModeAsksItsEightQuestions)
{
    Console console = scriptedConsole({"b\n2\n1\n.1\n3\n2\n.05\n\nfloor\n"}, ConsoleMode::redirectedInput);
    SceneSettings settings = askSettings(console);
    EXPECT_EQ(console.channel.bytes, lines(typicalFloorTranscriptLines()));
    EXPECT_EQ(settings.modeChoice, "b");
    EXPECT_EQ(settings.tileWidth, 2.0f);
    EXPECT_EQ(settings.tileHeight, 1.0f);
    EXPECT_EQ(settings.edgeRadius, 0.1f);
    EXPECT_EQ(settings.countAcross, 3);
    EXPECT_EQ(settings.countDown, 2);
    EXPECT_EQ(settings.gap, 0.05f);
    EXPECT_EQ(settings.objectName, "");
    EXPECT_EQ(settings.fileName, "floor");
    // Box questions are not asked: their fields keep their start values.
    EXPECT_EQ(settings.boxKind, "");
    EXPECT_EQ(settings.randomTextures, "");
    EXPECT_EQ(settings.boxWidth, 0.0f);
    EXPECT_EQ(settings.boxHeight, 0.0f);
    EXPECT_EQ(settings.boxDepth, 0.0f);
    EXPECT_EQ(settings.countDeep, 0);
}

TEST(Dialogue, BoxArraysModeAsksItsTwelveQuestions)
{
    Console console = scriptedConsole({"A\r\nr\r\n1\r\n2\r\n3\r\n.2\r\n4\r\n5\r\n6\r\n.5\r\ny \r\nCube\r\nbox\r\n"},
                                      ConsoleMode::redirectedInput);
    SceneSettings settings = askSettings(console);
    EXPECT_EQ(console.channel.bytes, lines({
                                         "Choose: (A)Box Array  or  (B)Tiles ? A",
                                         "(R)R_Box, (F)Frame, (B)Box, (Q)QSphere:  r",
                                         "(X) Width of Box:                        1",
                                         "(Y) Height of Box:                       2",
                                         "(Z) Depth of Box:                        3",
                                         "Round Edge Radius of Box:                .2",
                                         "Number of Boxes across:                  4",
                                         "Number of Boxes down:                    5",
                                         "Number of Box Arrays Deep:               6",
                                         "Gap Between Boxes:                       .5",
                                         "Create Random Textures for Objects (Y):  y ",
                                         "Object Name:                             Cube",
                                         "File Name:                               box",
                                     }));
    EXPECT_EQ(settings.modeChoice, "A");
    EXPECT_EQ(settings.boxKind, "r");
    EXPECT_EQ(settings.boxWidth, 1.0f);
    EXPECT_EQ(settings.boxHeight, 2.0f);
    EXPECT_EQ(settings.boxDepth, 3.0f);
    EXPECT_EQ(settings.edgeRadius, 0.2f);
    EXPECT_EQ(settings.countAcross, 4);
    EXPECT_EQ(settings.countDown, 5);
    EXPECT_EQ(settings.countDeep, 6);
    EXPECT_EQ(settings.gap, 0.5f);
    EXPECT_EQ(settings.randomTextures, "y");
    EXPECT_EQ(settings.objectName, "Cube");
    EXPECT_EQ(settings.fileName, "box");
    EXPECT_EQ(settings.tileWidth, 0.0f);
    EXPECT_EQ(settings.tileHeight, 0.0f);
}

// Every answer but A or B (after upper-casing, as a whole text) is refused;
// the key of the wait plays no further part, and the dialogue starts again.
TEST(Dialogue, OtherModeAnswersAreRefusedUntilAOrB)
{
    const std::string refusal = "Enter either an A or a B\n\nHit Any Key to continue or CTRL+BREAK to exit.\n";
    const std::string modePrompt = "Choose: (A)Box Array  or  (B)Tiles ? ";
    // Answer file lines: answer, key of the wait (an empty line), answer, ...
    Console console = scriptedConsole({"C\n\n"
                                       "\n\n"
                                       "AB\n\n"
                                       "\"b\"\n9\n9\n9\n9\n9\n9\nn\nf\n"},
                                      ConsoleMode::redirectedInput);
    SceneSettings settings = askSettings(console);
    std::string shown = console.channel.bytes;
    EXPECT_EQ(shown.substr(0, shown.find("(X)")), modePrompt + "C\n" + refusal + modePrompt + "\n" + refusal +
                                                      modePrompt + "AB\n" + refusal + modePrompt + "\"b\"\n");
    EXPECT_EQ(settings.modeChoice, "b");
    EXPECT_EQ(settings.fileName, "f");
}

// The mode answer as typed, through the reading of a text answer and the
// comparison: blanks around it are dropped, blanks inside quotes are not,
// and a valid letter followed by anything more is another answer. The letters
// next to A and B, in both cases, are refused. What follows the answer
// tells the choice: the first question of a mode, or the refusal (whose key
// wait then meets the end of the answers).
TEST(Dialogue, ModeAnswerIsTheWholeTextUpperCased)
{
    enum Choice { tiles, boxArrays, refused };
    struct Case {
        const char* typed;
        Choice choice;
    };
    const Case cases[] = {
        {"B", tiles},
        {"b", tiles},
        {"A", boxArrays},
        {"a", boxArrays},
        {" b ", tiles},
        {"  a", boxArrays},
        {"\"B\"", tiles},
        {"\"a\"  ", boxArrays},
        // a valid first letter and more
        {"BA", refused},
        {"b x", refused},
        {"A1", refused},
        {"AA", refused},
        {"ab", refused},
        {"\"b \"", refused},
        {"\" a\"", refused},
        {"a.", refused},
        // the neighbours of the letters, and no letter at all
        {"@", refused},
        {"C", refused},
        {"`", refused},
        {"c", refused},
        {"", refused},
        {"\"\"", refused},
    };
    const char* const nextShown[] = {
        "(X) Width of One Tile:", "(R)R_Box, (F)Frame, (B)Box, (Q)QSphere:", "Enter either an A or a B"};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.typed)));
        Console console = scriptedConsole({std::string(c.typed) + "\n"}, ConsoleMode::redirectedInput);
        try {
            askSettings(console);
            ADD_FAILURE() << "the dialogue ended without its answers";
        } catch (const FatalError& failure) {
            EXPECT_EQ(failure.message, "Input past end of file");
        }
        const std::string& shown = console.channel.bytes;
        const std::string afterMode = shown.substr(std::min(shown.find('\n') + 1, shown.size()));
        EXPECT_TRUE(afterMode.starts_with(nextShown[c.choice])) << shown;
    }
}

// On a terminal the refusal stands alone on a cleared screen, and after the
// key the screen is cleared again for the mode question.
TEST(Dialogue, RefusalWaitClearsTheScreenBeforeAndAfter)
{
    Console console = scriptedConsole({"c", "\r", "\x1b[B"}, ConsoleMode::editingTerminal);
    TerminalScreen screen;
    EXPECT_THROW(askSettings(console), FatalError);  // the script ends at the next question
    std::string shown = console.channel.bytes;
    std::size_t secondClear = shown.rfind("\x1b[H\x1b[2J");
    ASSERT_NE(secondClear, std::string::npos);
    feedScreen(screen, shown.substr(0, secondClear));
    EXPECT_EQ(screenText(screen), "Enter either an A or a B\n\nHit Any Key to continue or CTRL+BREAK to exit.");
    feedScreen(screen, shown.substr(secondClear));
    EXPECT_EQ(screenText(screen), "Choose: (A)Box Array  or  (B)Tiles ?");
    EXPECT_EQ(cursorPlace(screen), (CursorPlace{0, 37}));
}

}  // namespace

}  // namespace vexil
