#pragma once
// Expectations on the one failure type: that a statement ends with a
// FatalError, and with which message.
//
//   EXPECT_FATAL(openChannel(table, 2, "a.dec"), "File already open");
//
// fails the test (and goes on) when the statement ends normally, throws
// something else, or ends with another message; ASSERT_FATAL returns from the
// test as well. failureOf gives the failure itself, for its location.

#include "base/fatal_error.h"

#include <functional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace vexil {

inline testing::AssertionResult endsWithFatal(const char* statementText, const std::function<void()>& action,
                                              std::string_view message)
{
    try {
        action();
    } catch (const FatalError& failure) {
        if (failure.message == message) return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << statementText << "\n  ended with \"" << failure.message << "\"\n  instead of \"" << message << "\"";
    }
    return testing::AssertionFailure() << statementText << "\n  ended normally; expected \"" << message << "\"";
}

// The failure that `action` ends with; a test failure (and an empty one) when it ends normally.
inline FatalError failureOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const FatalError& failure) {
        return failure;
    }
    ADD_FAILURE() << "expected a fatal failure, but none came";
    return {};
}

}  // namespace vexil

// GoogleTest's own EXPECT_PRED_FORMAT macros are built the same way.
#define EXPECT_FATAL(statement, message)                                                                               \
    GTEST_ASSERT_(::vexil::endsWithFatal(                                                                              \
                      #statement, [&] { statement; }, message),                                                        \
                  GTEST_NONFATAL_FAILURE_)
#define ASSERT_FATAL(statement, message)                                                                               \
    GTEST_ASSERT_(::vexil::endsWithFatal(                                                                              \
                      #statement, [&] { statement; }, message),                                                        \
                  GTEST_FATAL_FAILURE_)
