#pragma once
// The tools some tests drive besides the program, such as the ray tracer
// (ray_tracer.h) and the clock library (fake_time.h). A test asks for one with
// REQUIRE_TOOL. Where a tool is missing, the test is skipped with the name of
// the Debian package that brings it; in CI the skip is a failure
// (skips_fail_in_ci.cpp), so a missing tool is never hidden in a passing count.

#include <string>

#include <gtest/gtest.h>

namespace vexil {

// Whether this run must not skip a test: the variable CI is set (and not
// "false" or "0"), as CI services set it, or VEXIL_NO_SKIPS is, as the test
// command sets it.
bool skipsAreFailures();

std::string missingToolMessage(const std::string& tool, const std::string& package);

}  // namespace vexil

// Ends the test as skipped (a failure in CI) unless `installed` holds.
#define REQUIRE_TOOL(installed, tool, package)                                                                         \
    do {                                                                                                               \
        if (!(installed)) GTEST_SKIP() << ::vexil::missingToolMessage(tool, package);                                  \
    } while (0)
