#include "driver/render.h"

#include "base/ending_signals.h"
#include "output/text.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vexil {

namespace {

constexpr std::string_view rayTracer = "povray";

// How long povray may take to end once it is told to; then it is killed.
constexpr std::chrono::seconds endingGrace{3};

// Kept of povray's output: its error lines are at the end.
constexpr std::size_t largestLogKept = std::size_t(1) << 20;

bool isPlainFileNameByte(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '/' ||
           c == '_' || c == '-' || c == '+';
}

// povray splits an option at blanks and reads some bytes (; = # ') as its
// own, but takes a name between double quotes whole.
std::string rayTracerFileOption(std::string_view option, const std::string& fileName)
{
    for (char c : fileName)
        if (!isPlainFileNameByte(c)) return std::string(option) + "\"" + fileName + "\"";
    return std::string(option) + fileName;
}

bool isShellWordByte(char c)
{
    return isPlainFileNameByte(c) || c == '@' || c == '%' || c == '=' || c == ':' || c == ',';
}

bool isControlByte(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

std::string shellWord(const std::string& word)
{
    bool plain = !word.empty(), control = false;
    for (char c : word) {
        plain = plain && isShellWordByte(c);
        control = control || isControlByte(c);
    }
    if (plain) return word;
    if (!control) {
        std::string quoted = "'";
        for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return quoted + "'";
    }
    std::string quoted = "$'";
    for (char c : word) {
        if (c == '\\' || c == '\'') {
            quoted += '\\';
            quoted += c;
        } else if (isControlByte(c)) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", unsigned{static_cast<unsigned char>(c)});
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

void writeToError(std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(STDERR_FILENO, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

// The share that povray's last progress report in `log` gives: "Rendered
// 2048 of 4800 pixels (42%)".
std::optional<int> renderedShare(std::string_view log)
{
    const std::size_t at = log.rfind("pixels (");
    if (at == std::string_view::npos) return std::nullopt;
    int share = 0;
    std::size_t digit = at + 8;
    for (; digit < log.size() && log[digit] >= '0' && log[digit] <= '9'; ++digit)
        share = share * 10 + (log[digit] - '0');
    if (digit == at + 8 || digit == log.size() || log[digit] != '%') return std::nullopt;
    return share;
}

// The line redrawn in place on the terminal, when it is shown.
struct ProgressView {
    bool shown = false;
    std::string picture;
    std::size_t width = 0;  // of the line drawn last
    std::optional<int> share;

    void draw(const std::string& line)
    {
        if (!shown) return;
        std::string bytes = "\r" + line;
        if (line.size() < width) bytes += std::string(width - line.size(), ' ') + "\r" + line;
        width = line.size();
        writeToError(bytes);
    }
    void start() { draw("vexil: rendering " + visibleText(picture)); }
    void follow(std::string_view log)
    {
        std::optional<int> now = renderedShare(log);
        if (!now || now == share) return;
        share = now;
        draw("vexil: rendering " + visibleText(picture) + ": " + std::to_string(*share) + "%");
    }
    // The last line; with none, the row is blanked for what follows.
    void finish(const std::string& line)
    {
        draw(line);
        if (shown && !line.empty()) writeToError("\n");
    }
};

// What povray said after its last heading ("==== [Parsing...] ===="), or all
// of it when it came to none: the error lines, without the empty ones and
// the progress reports that a carriage return overwrote.
std::string errorLines(std::string_view log)
{
    const std::size_t heading = log.rfind("\n==== [");
    if (heading != std::string_view::npos) log.remove_prefix(log.find('\n', heading + 1) + 1);
    std::string lines;
    while (!log.empty()) {
        const std::size_t end = std::min(log.find('\n'), log.size());
        std::string_view line = log.substr(0, end);
        log.remove_prefix(std::min(end + 1, log.size()));
        if (const std::size_t overwritten = line.rfind('\r'); overwritten != std::string_view::npos)
            line.remove_prefix(overwritten + 1);
        if (!line.empty()) lines += std::string(line) + "\n";
    }
    return lines;
}

// Once an ending signal is noted, povray gets it too; if it has not ended
// after the grace, it is killed.
struct Ending {
    bool passedOn = false;
    std::chrono::steady_clock::time_point deadline;

    void follow(pid_t child)
    {
        if (!endingSignalNoted()) return;
        if (!passedOn) {
            ::kill(child, notedEndingSignal);
            passedOn = true;
            deadline = std::chrono::steady_clock::now() + endingGrace;
        } else if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
        }
    }
};

struct Spawned {
    pid_t child = -1;
    int output = -1;  // povray's standard output and error, read here
    int error = 0;    // why it could not be started
};

Spawned spawnRayTracer(const std::vector<std::string>& command)
{
    Spawned spawned;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        spawned.error = errno;
        return spawned;
    }
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    // What this program ignores or holds back is povray's own again.
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    sigset_t defaults, none;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXFSZ);
    sigemptyset(&none);
    ::posix_spawnattr_setsigdefault(&attributes, &defaults);
    ::posix_spawnattr_setsigmask(&attributes, &none);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    std::vector<char*> argv;
    for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    spawned.error = ::posix_spawnp(&spawned.child, argv[0], &actions, &attributes, argv.data(), environ);
    ::posix_spawnattr_destroy(&attributes);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    if (spawned.error != 0) {
        ::close(ends[0]);
        return spawned;
    }
    spawned.output = ends[0];
    return spawned;
}

// Reads povray's output to its end, showing its progress, and waits for it;
// its wait status.
int followRayTracer(const Spawned& spawned, ProgressView& progress, std::string& log)
{
    Ending ending;
    char block[4096];
    for (;;) {
        ending.follow(spawned.child);
        const ssize_t got = ::read(spawned.output, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        log.append(block, static_cast<std::size_t>(got));
        if (log.size() > largestLogKept) log.erase(0, log.size() - largestLogKept / 2);
        progress.follow(log);
    }
    ::close(spawned.output);
    int status = 0;
    while (::waitpid(spawned.child, &status, 0) < 0) {
        if (errno != EINTR) return W_EXITCODE(1, 0);  // not to be taken for a picture made
        ending.follow(spawned.child);
    }
    return status;
}

}  // namespace

std::string pictureFileFor(const std::string& sceneFile)
{
    const std::string_view stem = std::string_view(sceneFile).ends_with(".pov")
                                      ? std::string_view(sceneFile).substr(0, sceneFile.size() - 4)
                                      : std::string_view(sceneFile);
    return std::string(stem) + ".png";
}

std::vector<std::string> renderCommand(const std::string& sceneFile, SceneLanguage language, PictureSize size)
{
    std::vector<std::string> command{std::string(rayTracer)};
    if (language == SceneLanguage::version1) command.push_back("+MV1.0");
    command.push_back("-D");
    if (language == SceneLanguage::version1) command.push_back("-GW");
    command.push_back(rayTracerFileOption("+I", sceneFile));
    command.push_back(rayTracerFileOption("+O", pictureFileFor(sceneFile)));
    command.push_back("+FN");
    if (size.width > 0) {
        command.push_back("+W" + std::to_string(size.width));
        command.push_back("+H" + std::to_string(size.height));
    }
    return command;
}

std::string shellCommandLine(const std::vector<std::string>& command)
{
    std::string line;
    for (const std::string& word : command) line += (line.empty() ? "" : " ") + shellWord(word);
    return line;
}

int renderScene(const std::vector<std::string>& command, const std::string& picture, bool showProgress)
{
    Spawned spawned = spawnRayTracer(command);
    if (spawned.error == ENOENT) {
        writeToError("vexil: povray not found: install the Debian package povray (apt-get install povray)\n");
        return 1;
    }
    if (spawned.error != 0) {
        writeToError("vexil: povray: " + std::string(std::strerror(spawned.error)) + "\n");
        return 1;
    }
    ProgressView progress;
    progress.shown = showProgress;
    progress.picture = picture;
    progress.start();
    std::string log;
    const int status = followRayTracer(spawned, progress, log);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        progress.finish("vexil: wrote " + visibleText(picture));
        return 0;
    }
    progress.finish("");
    std::string report = errorLines(log);
    if (WIFSIGNALED(status))
        report += "vexil: povray ended by signal " + std::to_string(WTERMSIG(status)) + " (" +
                  ::strsignal(WTERMSIG(status)) + ")\n";
    else
        report += "vexil: povray ended with status " + std::to_string(WEXITSTATUS(status)) + "\n";
    writeToError(report);
    return 1;
}

}  // namespace vexil
