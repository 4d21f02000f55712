/*
 * Writes the input to a file beside the working directory, forks, points the child's descriptors 0
 * to 2 at files or a dead pipe, then waits for the child and gathers its status and output.
 * Strings, argument arrays and files are prepared before the fork, since the child may not
 * allocate. The wait has a fixed order: the end or the limit first, then the kernel's read count,
 * then the reaping that discards it. The short forms at the end fill a setup for this one path.
 */
#include "support/run_vexil.h"

#include "support/child_signals.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vexil {

namespace {

// Drops each inherited entry whose name is also in `added`, then appends `added`: with "PATH=/x"
// added, the inherited PATH goes and one PATH is left.
std::vector<std::string> environmentWith(const std::vector<std::string>& added)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        std::string text = *entry;
        std::string name = text.substr(0, text.find('='));
        bool replaced = std::any_of(added.begin(), added.end(),
                                    [&](const std::string& a) { return a.substr(0, a.find('=')) == name; });
        if (!replaced) entries.push_back(text);
    }
    entries.insert(entries.end(), added.begin(), added.end());
    return entries;
}

// The read system calls of a process that has ended but is not reaped yet,
// from the kernel's accounting of its input and output; -1 without one.
long readCallsOf(pid_t child)
{
    // WNOWAIT leaves the ended child unreaped, so its /proc entry is still there to read and
    // waitBounded can still collect its status.
    siginfo_t ended{};
    while (::waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
    }
    std::ifstream io("/proc/" + std::to_string(child) + "/io");
    for (std::string line; std::getline(io, line);)
        if (line.rfind("syscr: ", 0) == 0) return std::stol(line.substr(7));
    return -1;
}

// Waits for the child within `limit`, killing it when the limit passes.
int waitBounded(pid_t child, std::chrono::milliseconds limit, bool& timedOut, long& readCalls)
{
    // A process descriptor turns readable when its process ends, which gives poll a wait with a
    // timeout that reaps nothing.
    int handle = static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
    if (handle >= 0) {
        pollfd ended{handle, POLLIN, 0};
        int count;
        do count = ::poll(&ended, 1, static_cast<int>(limit.count()));
        while (count < 0 && errno == EINTR);
        ::close(handle);
        // A count of 0 means the limit passed with the child still running. The killed child is
        // collected below like any other, so such a run normally shows SIGKILL besides `timedOut`.
        if (count == 0) {
            timedOut = true;
            ::kill(child, SIGKILL);
        }
    }
    // This has to come before waitpid, which removes the child's /proc entry.
    readCalls = readCallsOf(child);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

int openForWriting(const std::filesystem::path& path)
{
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

}  // namespace

ProgramRun runProgram(const RunSetup& setup)
{
    // The endings are added to the path's text, so the directory must come without a trailing
    // slash: "t/a" gives "t/a.in" beside it, but "t/a/" would give "t/a/.in" inside it. Two runs
    // at once need different directories, or they would share these files.
    const std::string beside = setup.directory.string();
    const std::filesystem::path inputPath = beside + ".in", outputPath = beside + ".out", errorPath = beside + ".err";
    {
        // The block closes the stream, so the whole input is in the file before it is opened for
        // reading.
        std::ofstream in(inputPath, std::ios::binary);
        in << setup.input;
    }
    std::vector<std::string> environment = environmentWith(setup.environment);
    // These pointers lead into the strings of `environment`, which must stay unchanged until the
    // exec.
    std::vector<char*> envp;
    for (auto& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = setup.program.string();
    std::vector<std::string> arguments = setup.arguments;
    std::vector<char*> argv{program.data()};
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    // Opened before the fork, with close-on-exec, so that runs started by
    // other threads at the same time do not inherit them.
    int in = ::open((setup.inputFile.empty() ? inputPath : setup.inputFile).c_str(), O_RDONLY | O_CLOEXEC);
    int out = openForWriting(setup.outputFile.empty() ? outputPath : setup.outputFile);
    int err = !setup.errorFile.empty() ? openForWriting(setup.errorFile)
              : setup.errorApart       ? openForWriting(errorPath)
                                       : -1;
    // With the reading end closed before the fork, the pipe has no reader at any time, and the
    // program's first write to it fails or raises SIGPIPE.
    int pipeEnds[2] = {-1, -1};
    if (setup.console == ConsoleOutput::brokenPipe) {
        if (::pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
        ::close(pipeEnds[0]);
    }
    if (in < 0 || out < 0 || ((setup.errorApart || !setup.errorFile.empty()) && err < 0))
        throw std::runtime_error("cannot open the run's input or output beside " + beside);

    pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        // Only async-signal-safe calls between fork and exec.
        if (::chdir(setup.directory.c_str()) != 0) ::_exit(127);
        ::dup2(in, 0);
        ::dup2(err >= 0 ? err : out, 2);
        // Output and errors that share `out` also share its file position, so they stand in the
        // order they were written.
        if (setup.console == ConsoleOutput::captured) ::dup2(out, 1);
        if (setup.console == ConsoleOutput::brokenPipe) ::dup2(pipeEnds[1], 1);
        if (setup.console == ConsoleOutput::closed) ::close(1);
        if (setup.inputClosed) ::close(0);
        if (setup.errorClosed) ::close(2);
        // Whatever the test runner left open must not count against the limit.
        ::close_range(3, ~0U, 0);
        // The limit comes after the redirections, because a limit of 2 would already make dup2 to
        // descriptor 2 fail. A setup step that fails ends the child with 127, as a failed exec
        // does.
        if (setup.fileLimit > 0) {
            rlimit limit{static_cast<rlim_t>(setup.fileLimit), static_cast<rlim_t>(setup.fileLimit)};
            if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) ::_exit(127);
        }
        // This limit also holds for captured output, which goes to a regular file.
        if (setup.fileSizeLimit > 0) {
            rlimit limit{static_cast<rlim_t>(setup.fileSizeLimit), static_cast<rlim_t>(setup.fileSizeLimit)};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(127);
        }
        restoreDefaultEndingSignals();
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(in);
    ::close(out);
    if (err >= 0) ::close(err);
    if (pipeEnds[1] >= 0) ::close(pipeEnds[1]);

    ProgramRun run;
    // The time limit starts counting only when this call returns.
    if (setup.duringRun) setup.duringRun(child);
    int status = waitBounded(child, setup.limit, run.timedOut, run.readCalls);
    // An exit with 3 gives `exitStatus` 3 and `signal` 0; an end by SIGKILL leaves `exitStatus` at
    // -1 and gives `signal` 9.
    if (WIFEXITED(status)) run.exitStatus = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    // Only the run's own files are read back: readFile fails the test for anything but a regular
    // file, such as /dev/full.
    if (setup.outputFile.empty()) run.output = readFile(outputPath);
    if (setup.errorApart && setup.errorFile.empty()) run.error = readFile(errorPath);
    run.directory = setup.directory;
    std::error_code ignored;
    for (const auto& path : {inputPath, outputPath, errorPath}) std::filesystem::remove(path, ignored);
    return run;
}

// Returns the setup without running it, so a test can change other fields before it calls
// runProgram.
RunSetup answerRun(const std::filesystem::path& directory, const std::vector<std::string>& answers,
                   const std::vector<std::string>& arguments, const std::vector<std::string>& environment)
{
    RunSetup setup;
    setup.directory = directory;
    setup.input = answerFile(answers);
    setup.arguments = arguments;
    setup.environment = environment;
    setup.errorApart = true;
    return setup;
}

ProgramRun runVexil(std::string_view input, const std::filesystem::path& directory,
                    const std::vector<std::string>& environment)
{
    RunSetup setup;
    setup.directory = directory;
    setup.input = input;
    setup.environment = environment;
    return runProgram(setup);
}

// `input` stays empty, so a program that reads its input meets the end at once.
ProgramRun runVexilWithArguments(const std::vector<std::string>& arguments, const std::filesystem::path& directory)
{
    RunSetup setup;
    setup.directory = directory;
    setup.arguments = arguments;
    setup.errorApart = true;
    return runProgram(setup);
}

}  // namespace vexil
