// The report that ends the run: the report line, the break report right
// after the typed text, the channels closed, and the key wait only when a
// user is at a terminal.

#include "console/fatal_report.h"
#include "console/read_answer.h"
#include "support/expect_fatal.h"

#include <string>

#include <gtest/gtest.h>

namespace vexil {

namespace {

const FatalError diskFull{"Disk full", "1A2B:00C4"};

TEST(FatalReport, ReportLineNamesMessageModuleAndAddress)
{
    EXPECT_EQ(fatalReportLine(diskFull), "Disk full in module VEXIL    at address 1A2B:00C4");
}

TEST(FatalReport, RedirectedConsoleShowsTheReportLineAndDoesNotWait)
{
    Console console = scriptedConsole({"k"}, ConsoleMode::redirectedInput);
    writeString(console.channel, "Object Name:                             ");
    ChannelTable channels = memoryChannelTable();
    reportFatalError(console, channels, diskFull);
    EXPECT_EQ(console.channel.bytes,
              "Object Name:                             \nDisk full in module VEXIL    at address 1A2B:00C4\n");
    EXPECT_EQ(readByte(console.keys, waitForever), 'k') << "a key was awaited";
}

// Only when neither side is redirected does the report wait for a key.
TEST(FatalReport, WaitsForAKeyOnlyAtATerminal)
{
    struct Case {
        ConsoleMode mode;
        bool outputRedirected, waits;
    } cases[] = {{ConsoleMode::editingTerminal, false, true},
                 {ConsoleMode::redirectedInputOnTerminal, false, false},
                 {ConsoleMode::plainOutputNoTypingScreen, true, false},
                 {ConsoleMode::plainOutputTypingScreen, true, false},
                 {ConsoleMode::echoingLineModeTerminal, true, false},
                 {ConsoleMode::unechoedLineModeTerminal, true, false},
                 {ConsoleMode::redirectedInput, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode));
        Console console = scriptedConsole({"k"}, c.mode);
        ChannelTable channels = memoryChannelTable();
        reportFatalError(console, channels, diskFull);
        std::string end = c.outputRedirected ? "\n" : "\r\n";
        std::string report = end + "Disk full in module VEXIL    at address 1A2B:00C4" + end;
        EXPECT_EQ(console.channel.bytes, c.waits ? report + end + "Hit any key to return to system" + end : report);
        EXPECT_EQ(readByte(console.keys, waitForever), c.waits ? endOfInput : 'k');
    }
}

TEST(FatalReport, ClosesEveryOpenChannelSoItsFileKeepsWhatWasWritten)
{
    Console console = scriptedConsole({}, ConsoleMode::redirectedInput);
    ChannelTable channels = memoryChannelTable();
    openChannel(channels, 1, "floor.inc");
    writeString(channel(channels, 1), "// written before the failure");
    endLine(channel(channels, 1));
    openChannel(channels, 2, "floor.dec");
    reportFatalError(console, channels, diskFull);
    EXPECT_FALSE(channels.openChannels[1] || channels.openChannels[2]);
    EXPECT_EQ(channels.memoryFiles["floor.inc"], "// written before the failure\r\n");
    EXPECT_EQ(channels.memoryFiles["floor.dec"], "");
}

// Ctrl+C while typing abc: "*Break*" right after abc, the keys typed after
// the break discarded, "Hit any key to return to system" on the next line,
// and the wait takes the next key.
TEST(FatalReport, BreakShowsRightAfterTheTypedText)
{
    Console console = scriptedConsole({"abc\x03xyz", "k"}, ConsoleMode::editingTerminal);
    ChannelTable channels = memoryChannelTable();
    FatalError failure = failureOf([&] { readAnswerLine(console); });
    EXPECT_EQ(failure.message, "*Break*");
    reportFatalError(console, channels, failure);
    std::string shown = console.channel.bytes;
    std::string tail = "abc*Break*\r\nHit any key to return to system\r\n";
    ASSERT_GE(shown.size(), tail.size());
    EXPECT_EQ(shown.substr(shown.size() - tail.size()), tail);
    EXPECT_EQ(readByte(console.keys, waitForever), endOfInput) << "the wait did not take the key after the break";
}

TEST(FatalReport, RedirectedBreakHasNoLineEnd)
{
    Console console = scriptedConsole({"abc\x03"}, ConsoleMode::redirectedInput);
    ChannelTable channels = memoryChannelTable();
    writeString(console.channel, "Object Name:                             ");
    FatalError failure = failureOf([&] { readAnswerLine(console); });
    EXPECT_EQ(failure.message, "*Break*");
    reportFatalError(console, channels, failure);
    EXPECT_EQ(console.channel.bytes, "Object Name:                             abc*Break*");
}

}  // namespace

}  // namespace vexil
