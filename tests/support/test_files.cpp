#include "support/test_files.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

#include <gtest/gtest.h>
#include <unistd.h>

namespace vexil {

namespace {

namespace fs = std::filesystem;

// The directory that holds every scratch directory of this process. It is
// made on first use and removed at the end of the test program, only by the
// process that made it: a death test's child, a copy of this process, must
// not take its parent's files away.
class ScratchRoot : public testing::Environment {
public:
    fs::path path()
    {
        std::lock_guard<std::mutex> hold(lock_);
        if (path_.empty()) {
            owner_ = ::getpid();
            path_ = fs::temp_directory_path() / ("vexil-tests-" + std::to_string(owner_));
            fs::remove_all(path_);
            fs::create_directories(path_);
        }
        return path_;
    }

    void TearDown() override
    {
        std::lock_guard<std::mutex> hold(lock_);
        if (path_.empty() || owner_ != ::getpid() || std::getenv("VEXIL_KEEP_TEST_FILES")) return;
        // Tests take away the permissions of some of their files; give them back first.
        std::error_code ignored;
        for (auto it = fs::recursive_directory_iterator(path_, ignored); it != fs::recursive_directory_iterator();
             it.increment(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path_, ignored);
        path_.clear();
    }

private:
    std::mutex lock_;
    fs::path path_;
    pid_t owner_ = 0;
};

// Registered before main runs; GoogleTest owns it and calls TearDown after the last test.
ScratchRoot* const scratchRoot = static_cast<ScratchRoot*>(testing::AddGlobalTestEnvironment(new ScratchRoot));

}  // namespace

fs::path freshDirectory(std::string_view label)
{
    static std::atomic<int> serial{0};
    fs::path path = scratchRoot->path() / (std::string(label) + "-" + std::to_string(serial++));
    fs::remove_all(path);
    fs::create_directories(path);
    return path;
}

std::string readFile(const fs::path& path)
{
    // An empty text for a file that is not there would let an expectation of
    // an empty file pass when the file was never made.
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        ADD_FAILURE() << "no file " << path;
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string readToEnd(int descriptor)
{
    std::string bytes;
    char buffer[65536];
    for (ssize_t got; (got = ::read(descriptor, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(got));
    ::close(descriptor);
    return bytes;
}

std::vector<std::pair<std::string, std::string>> filesIn(const fs::path& directory)
{
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : fs::directory_iterator(directory))
        if (entry.is_regular_file()) files.emplace_back(entry.path().filename().string(), readFile(entry.path()));
    std::sort(files.begin(), files.end());
    return files;
}

std::string answerFile(const std::vector<std::string>& answers)
{
    std::string text;
    for (const auto& answer : answers) text += answer + "\n";
    return text;
}

std::string crLfText(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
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

}  // namespace vexil
