#pragma once
// What a test can see of a program it started (or of a thread) while it
// runs: whether it has ended, and where in the kernel it waits. The tests wait for
// these with short sleeps, never for a fixed time.

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>
#include <sys/wait.h>

namespace vexil {

// Polls `condition` every 2 ms; false when it has not held within 20 s.
template <typename Condition>
bool waitUntil(Condition condition)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// The kernel function the process sleeps in ("wait_for_partner": an open of
// a FIFO that waits for its other end), "" while it runs or once it is gone.
inline std::string waitChannelOf(pid_t process)
{
    std::ifstream file("/proc/" + std::to_string(process) + "/wchan");
    std::string name;
    std::getline(file, name);
    return name == "0" ? std::string() : name;
}

// Whether the process has ended; it stays to be reaped by its waiter.
inline bool hasEnded(pid_t process)
{
    siginfo_t ended{};
    return ::waitid(P_PID, static_cast<id_t>(process), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           ended.si_pid == process;
}

// Whether the process waits in a write into a full pipe ("pipe_write", or
// "anon_pipe_write" in newer kernels).
inline bool waitsInPipeWrite(pid_t process) { return waitChannelOf(process).ends_with("pipe_write"); }

// Where a process, or the thread of this id, is: its state in its stat (R
// running, S sleeping, ...) and, while it sleeps in a system call, the
// call's number (SYS_openat, SYS_write, ...) and its six arguments, as its
// syscall file shows them; a call of -1 while it runs, or once it is gone.
struct SystemCallState {
    char state = '?';
    long call = -1;
    std::vector<unsigned long> arguments;
};

inline SystemCallState systemCallStateOf(pid_t process)
{
    SystemCallState where;
    const std::string proc = "/proc/" + std::to_string(process);
    std::ifstream stat(proc + "/stat");
    std::string text;
    std::getline(stat, text);
    const auto close = text.rfind(')');
    if (close != std::string::npos && close + 2 < text.size()) where.state = text[close + 2];
    std::ifstream syscall(proc + "/syscall");
    std::string first;
    if (!(syscall >> first) || first == "running") return where;
    where.call = std::stol(first);
    for (std::string argument; where.arguments.size() < 6 && syscall >> argument;)
        where.arguments.push_back(std::stoul(argument, nullptr, 16));
    return where;
}

// Whether it sleeps inside the system call `call`.
inline bool sleepsInSystemCall(pid_t process, long call)
{
    const SystemCallState where = systemCallStateOf(process);
    return where.state == 'S' && where.call == call;
}

}  // namespace vexil
