#pragma once
// How refusals of the file system become the messages of the fatal report.

#include <string_view>

// The message for a file that cannot be created or opened for writing.
std::string_view openFailureMessage(int error);
// The message for a write that the file system refused or cut short.
std::string_view writeFailureMessage(int error);

[[noreturn]] void raiseOpenFailure(int error);
[[noreturn]] void raiseWriteFailure(int error);
