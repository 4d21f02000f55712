#include "support/run_vexil.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vexil {

std::filesystem::path freshDirectory(std::string_view label)
{
    static std::atomic<int> serial{0};
    auto path = std::filesystem::temp_directory_path() /
                ("vexil-" + std::string(label) + "-" + std::to_string(::getpid()) + "-" +
                 std::to_string(serial++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

VexilRun runVexil(std::string_view input, const std::filesystem::path& directory,
                  const std::vector<std::string>& environment)
{
    auto inputPath = directory / ".vexil-input";
    auto outputPath = directory / ".vexil-output";
    {
        std::ofstream in(inputPath, std::ios::binary);
        in << input;
    }
    pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        if (::chdir(directory.c_str()) != 0) ::_exit(127);
        int in = ::open(inputPath.c_str(), O_RDONLY);
        int out = ::open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0) ::_exit(127);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(out, 2);
        for (const auto& entry : environment) ::putenv(const_cast<char*>(entry.c_str()));
        ::execl(VEXIL_BINARY, VEXIL_BINARY, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    VexilRun run;
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.output = readFile(outputPath);
    run.directory = directory;
    std::filesystem::remove(inputPath);
    std::filesystem::remove(outputPath);
    return run;
}

std::string answerFile(const std::vector<std::string>& answers)
{
    std::string text;
    for (const auto& answer : answers) text += answer + "\n";
    return text;
}

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> crLfLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        auto end = bytes.find("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(bytes.substr(start));
            break;
        }
        lines.emplace_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string crLfText(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

}  // namespace vexil
