#pragma once
// Waits counted in milliseconds, as the key reads and the report's pause take
// them, in the form the system calls want.

#include <ctime>

namespace vexil {

// `milliseconds`, 0 or more, as a timespec.
inline timespec timespecFromMilliseconds(int milliseconds)
{
    timespec wait{};
    wait.tv_sec = milliseconds / 1000;
    wait.tv_nsec = (milliseconds % 1000) * 1000000L;
    return wait;
}

}  // namespace vexil
