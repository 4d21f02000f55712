// A 10 MB answer line from a file, run through the built program: the
// answer keeps its first 255 bytes, and the input is read in blocks, not
// byte by byte. The count of read calls comes from the kernel's accounting
// of the finished process, before it is reaped.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "support/run_vexil.h"

namespace vexil {

namespace {

struct AccountedRun {
    int exitStatus = -1;
    long readCalls = -1;  // the "syscr" line of /proc/<pid>/io
    std::string output;
};

AccountedRun runAccounted(const std::string& input, const std::filesystem::path& directory)
{
    auto inputPath = directory / ".input";
    auto outputPath = directory / ".output";
    std::ofstream(inputPath, std::ios::binary) << input;
    pid_t child = ::fork();
    if (child == 0) {
        int in = ::open(inputPath.c_str(), O_RDONLY);
        int out = ::open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || ::chdir(directory.c_str()) != 0) ::_exit(127);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::execl(VEXIL_BINARY, VEXIL_BINARY, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    AccountedRun run;
    if (child < 0) return run;
    // Ended but not reaped: its accounting can still be read.
    siginfo_t ended{};
    ::waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOWAIT);
    std::ifstream io("/proc/" + std::to_string(child) + "/io");
    for (std::string line; std::getline(io, line);)
        if (line.rfind("syscr: ", 0) == 0) run.readCalls = std::stol(line.substr(7));
    int status = 0;
    ::waitpid(child, &status, 0);
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.output = readFile(outputPath);
    return run;
}

TEST(RedirectedInput, TenMegabyteLineIsReadInBlocksAndKeepsItsFirst255Bytes)
{
    constexpr std::size_t lineLength = 10 * 1024 * 1024;
    std::string line(lineLength, 'z');
    for (std::size_t i = 0; i < 255; ++i) line[i] = static_cast<char>('a' + i % 26);
    const std::string kept = line.substr(0, 255);
    auto directory = freshDirectory("long-line");
    AccountedRun run = runAccounted(answerFile({"b", "2", "1", ".1", "3", "2", ".05", line, "long"}), directory);
    ASSERT_EQ(run.exitStatus, 0) << run.output.substr(0, 2000);

    std::string declarations = readFile(directory / "long.dec");
    EXPECT_NE(declarations.find("#declare " + kept + "1 "), std::string::npos);
    EXPECT_EQ(declarations.find(kept + "z"), std::string::npos);
    const std::string prompt = "Object Name:                             ";
    EXPECT_NE(run.output.find(prompt + kept.substr(0, 39) + "\n" + kept.substr(39, 80) + "\n" + kept.substr(119, 80) +
                              "\n" + kept.substr(199) + "\nFile Name:"),
              std::string::npos)
        << run.output.substr(0, 2000);

    // A block is 64 KiB: 160 reads for the line, a few more for the rest.
    ASSERT_GT(run.readCalls, 0) << "no read accounting in /proc";
    EXPECT_LT(run.readCalls, 1000) << "the input was not read in blocks";
    std::filesystem::remove_all(directory);
}

}  // namespace

}  // namespace vexil
