/*
 * Forks and executes a program with its output streams sent to files in the working directory,
 * then reads those files back into the result and deletes them. The call waits for as long as the
 * child runs.
 */
#include "support/run_with_arguments.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "support/run_vexil.h"

namespace vexil {

ProgramRun runProgramWithArguments(const std::filesystem::path& program,
                                   const std::vector<std::string>& arguments,
                                   const std::filesystem::path& directory,
                                   const std::filesystem::path& outputPath)
{
    auto capturedOutput = directory / ".program-stdout";
    auto capturedError = directory / ".program-stderr";
    auto stdoutPath = outputPath.empty() ? capturedOutput : outputPath;

    std::vector<char*> argv;
    std::string name = program.string();
    argv.push_back(name.data());
    // execv takes pointers to non-const characters, so the arguments are copied; the copies must
    // outlive the exec.
    std::vector<std::string> copies = arguments;
    for (auto& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        if (::chdir(directory.c_str()) != 0) ::_exit(127);
        int in = ::open("/dev/null", O_RDONLY);
        // Opened after the chdir, so a relative outputPath is resolved inside directory.
        int out = ::open(stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = ::open(capturedError.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0) ::_exit(127);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);

    ProgramRun run;
    // An exit with 2 gives 2, an end by a signal gives -1, and 127 may come from the child's own
    // setup.
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (outputPath.empty()) run.standardOutput = readFile(capturedOutput);
    run.standardError = readFile(capturedError);
    // Removed so that the directory is left with what the program itself made.
    std::filesystem::remove(capturedOutput);
    std::filesystem::remove(capturedError);
    return run;
}

ProgramRun runVexilWithArguments(const std::vector<std::string>& arguments,
                                 const std::filesystem::path& directory)
{
    return runProgramWithArguments(VEXIL_BINARY, arguments, directory);
}

}  // namespace vexil
