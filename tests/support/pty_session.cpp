/*
 * Plays the user of a program run on a pseudo-terminal: what is written to the master side arrives
 * there as typed keys, and what is read from it goes to both the transcript and the emulated
 * screen. No thread reads in the background, so the screen advances only inside waitForScreen and
 * waitForEnd, and a test alternates typing with waiting. Only waitForEnd records how the program
 * ended; a session destroyed before that kills its child.
 */
#include "support/pty_session.h"

#include "support/child_signals.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vexil {

PtySession::~PtySession()
{
    // `ended` is set once the child has been reaped, when its number may already belong to another
    // process. For a shell job the child is just the waiting parent, so the terminal's foreground
    // group, where the program runs, is killed first.
    if (child > 0 && !ended) {
        if (pid_t group = asShellJob && master >= 0 ? ::tcgetpgrp(master) : -1; group > 0) ::killpg(group, SIGKILL);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    if (master >= 0) ::close(master);
    if (slave >= 0) ::close(slave);
}

namespace {

// In the session leader: forks the program into a process group of its
// own, gives it the terminal, and waits for it as a shell would, passing
// on its exit status. Returns in the program's process, which then execs.
void runAsShellJob()
{
    pid_t job = ::fork();
    if (job < 0) ::_exit(127);
    if (job == 0) {
        ::setpgid(0, 0);
        // A background group may take the terminal when SIGTTOU is held back.
        sigset_t ttou, before;
        sigemptyset(&ttou);
        sigaddset(&ttou, SIGTTOU);
        ::sigprocmask(SIG_BLOCK, &ttou, &before);
        ::tcsetpgrp(0, ::getpid());
        ::sigprocmask(SIG_SETMASK, &before, nullptr);
        return;
    }
    ::close(0);
    ::close(1);
    ::close(2);
    int status = 0;
    // Stops are not reported without WUNTRACED, so a job stopped by SIGTSTP keeps this parent
    // waiting until it ends. A job killed by SIGTERM (15) gives status 143, so the session then
    // shows an exit status and no ending signal.
    while (::waitpid(job, &status, 0) < 0 && errno == EINTR) {
    }
    ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}

}  // namespace

void startInPty(PtySession& session, const std::filesystem::path& directory,
                const std::vector<std::string>& environment)
{
    session.master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (session.master < 0 || ::grantpt(session.master) != 0 || ::unlockpt(session.master) != 0)
        throw std::runtime_error("no pseudo-terminal");
    std::string slaveName = ::ptsname(session.master);
    session.slave = ::open(slaveName.c_str(), O_RDWR | O_NOCTTY);
    if (session.slave < 0) throw std::runtime_error("cannot open " + slaveName);
    // Set before the fork, so the program finds the screen's own dimensions at its first query.
    winsize size{};
    size.ws_row = static_cast<unsigned short>(session.screen.rows);
    size.ws_col = static_cast<unsigned short>(session.screen.columns);
    ::ioctl(session.master, TIOCSWINSZ, &size);
    ::tcgetattr(session.slave, &session.settingsAtStart);

    // Made before the fork: the child only execs.
    std::vector<char*> argv{const_cast<char*>(VEXIL_BINARY)};
    for (std::string& argument : session.arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    session.child = ::fork();
    if (session.child < 0) throw std::runtime_error("fork failed");
    if (session.child == 0) {
        ::setsid();
        int terminal = ::open(slaveName.c_str(), O_RDWR);  // becomes the controlling terminal
        // The directory changes before execv, so a relative VEXIL_BINARY would be looked up there.
        // Status 127, as in a shell, marks a program that could not be started.
        if (terminal < 0 || ::chdir(directory.c_str()) != 0) ::_exit(127);
        ::dup2(terminal, 0);
        ::dup2(session.standardOutput >= 0 ? session.standardOutput : terminal, 1);
        ::dup2(terminal, 2);
        ::close(terminal);
        ::close(session.master);
        ::close(session.slave);
        // A number from 0 to 2 is by now one of the standard streams set up above and has to stay
        // open.
        if (session.standardOutput > 2) ::close(session.standardOutput);
        // putenv keeps the pointer instead of copying; the child's copy of `environment` lives
        // until execv. An entry replaces an inherited one of the same name.
        for (const std::string& entry : environment) ::putenv(const_cast<char*>(entry.c_str()));
        restoreDefaultEndingSignals();
        if (session.asShellJob) runAsShellJob();
        ::execv(VEXIL_BINARY, argv.data());
        ::_exit(127);
    }
}

pid_t foregroundGroup(const PtySession& session) { return ::tcgetpgrp(session.master); }

void resizeTerminal(PtySession& session, int rows, int columns)
{
    resizeScreen(session.screen, rows, columns);
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    if (::ioctl(session.master, TIOCSWINSZ, &size) != 0) throw std::runtime_error("cannot resize the terminal");
}

void typeKeys(PtySession& session, std::string_view keys)
{
    while (!keys.empty()) {
        ssize_t written = ::write(session.master, keys.data(), keys.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) throw std::runtime_error("cannot type on the pseudo-terminal");
        keys.remove_prefix(static_cast<std::size_t>(written));
    }
}

namespace {

// Feeds whatever the program wrote within `waitMilliseconds` to the screen.
void pumpOutput(PtySession& session, int waitMilliseconds)
{
    pollfd ready{session.master, POLLIN, 0};
    while (::poll(&ready, 1, waitMilliseconds) > 0 && (ready.revents & POLLIN)) {
        char buffer[4096];
        ssize_t got = ::read(session.master, buffer, sizeof buffer);
        if (got <= 0) return;
        session.transcript.append(buffer, static_cast<std::size_t>(got));
        feedScreen(session.screen, std::string_view(buffer, static_cast<std::size_t>(got)));
        // Only the first poll waits; later rounds take what is already there and return at the
        // first pause.
        waitMilliseconds = 0;
    }
}

void noteEnd(PtySession& session)
{
    if (session.ended) return;
    int status = 0;
    // WNOHANG gives 0 while the child runs, which leaves the session as it is.
    if (::waitpid(session.child, &status, WNOHANG) != session.child) return;
    session.ended = true;
    session.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    session.endingSignal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

}  // namespace

bool waitForScreen(PtySession& session, const std::function<bool(const TerminalScreen&)>& shows,
                   std::chrono::milliseconds timeout)
{
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        pumpOutput(session, 0);
        // Looked at before the deadline, so even a zero timeout tests the screen once.
        if (shows(session.screen)) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        pumpOutput(session, 50);
    }
}

bool waitForEnd(PtySession& session, std::string_view key, std::chrono::milliseconds timeout)
{
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        pumpOutput(session, 0);
        noteEnd(session);
        if (session.ended) {
            // Bytes written between the last read and the end are still in the terminal; without
            // this the transcript could lack the final output.
            pumpOutput(session, 0);
            return true;
        }
        if (std::chrono::steady_clock::now() > deadline) return false;
        // A silent program gets the key about every 100 milliseconds, the wait below.
        if (!key.empty()) typeKeys(session, key);
        pumpOutput(session, 100);
    }
}

termios terminalSettings(const PtySession& session)
{
    termios settings{};
    if (::tcgetattr(session.slave, &settings) != 0) throw std::runtime_error("tcgetattr failed");
    return settings;
}

std::string settingsText(const termios& settings)
{
    // Enough for four flags of 8 hex digits with 3 colons, 35 characters; the control characters
    // are added one at a time below.
    char text[64];
    std::snprintf(text, sizeof text, "%x:%x:%x:%x", unsigned(settings.c_iflag), unsigned(settings.c_oflag),
                  unsigned(settings.c_cflag), unsigned(settings.c_lflag));
    std::string result = text;
    for (cc_t c : settings.c_cc) {
        std::snprintf(text, sizeof text, ":%x", unsigned(c));
        result += text;
    }
    return result;
}

}  // namespace vexil
