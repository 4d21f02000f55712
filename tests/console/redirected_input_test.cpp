// A 10 MB answer line from a file, run through the built program: the
// answer keeps its first 255 bytes, and the input is read in blocks, not
// byte by byte.

#include "support/run_vexil.h"

#include <string>

#include <gtest/gtest.h>

namespace vexil {

namespace {

TEST(RedirectedInput, TenMegabyteLineIsReadInBlocksAndKeepsItsFirst255Bytes)
{
    constexpr std::size_t lineLength = 10 * 1024 * 1024;
    std::string line(lineLength, 'z');
    for (std::size_t i = 0; i < 255; ++i) line[i] = static_cast<char>('a' + i % 26);
    const std::string kept = line.substr(0, 255);
    auto directory = freshDirectory("long-line");
    ProgramRun run = runVexil(answerFile({"b", "2", "1", ".1", "3", "2", ".05", line, "long"}), directory);
    ASSERT_EQ(run.exitStatus, 0) << run.output.substr(0, 2000);

    std::string declarations = readFile(directory / "long.dec");
    EXPECT_NE(declarations.find("#declare " + kept + "1 "), std::string::npos);
    EXPECT_EQ(declarations.find(kept + "z"), std::string::npos);
    const std::string prompt = "Object Name:                             ";
    EXPECT_NE(run.output.find(prompt + kept.substr(0, 39) + "\n" + kept.substr(39, 80) + "\n" + kept.substr(119, 80) +
                              "\n" + kept.substr(199) + "\nFile Name:"),
              std::string::npos)
        << run.output.substr(0, 2000);

    // Before, every byte was a read of its own. A block is 64 KiB: 160 reads
    // for the line, a few more for the rest.
    ASSERT_GT(run.readCalls, 0) << "no read accounting in /proc";
    EXPECT_LT(run.readCalls, 1000) << "the input was not read in blocks";
}

// Read ahead in blocks, an answer file is still left just after the last
// answer taken, so that a later reader of the same input goes on from there.
TEST(RedirectedInput, AFileIsLeftAfterTheLastAnswerTaken)
{
    auto directory = freshDirectory("read-ahead");
    RunSetup setup;
    setup.directory = directory;
    setup.program = "/bin/sh";
    setup.arguments = {"-c", "\"$0\" && echo ---- && cat", VEXIL_BINARY};
    setup.input = answerFile({"b", "2", "1", ".1", "3", "2", ".05", "", "floor", "not an answer", "nor this"});
    ProgramRun run = runProgram(setup);
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    const std::string tail = "Vexil 0.1\n----\nnot an answer\nnor this\n";
    ASSERT_GE(run.output.size(), tail.size()) << run.output;
    EXPECT_EQ(run.output.substr(run.output.size() - tail.size()), tail) << run.output;
}

}  // namespace

}  // namespace vexil
