// In CI a skipped test is a failed test. A test skips when a tool it drives is
// missing; in CI that tool must be installed, and a run that left the test out
// would still report every test passed. The listener is added to the test
// program before any test runs, and turns a skip into a failure of the same
// test, keeping the skip's reason.

#include "support/required_tools.h"

#include <string>

#include <gtest/gtest.h>

namespace vexil {

namespace {

class SkipsFail : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& test) override
    {
        const testing::TestResult& result = *test.result();
        if (!result.Skipped()) return;
        std::string reasons;
        for (int i = 0; i < result.total_part_count(); ++i)
            if (result.GetTestPartResult(i).skipped()) reasons += result.GetTestPartResult(i).message();
        // Reported from the end of the test, to which the failure still belongs.
        ADD_FAILURE() << "skipped, which a CI run does not allow: " << reasons;
    }
};

const bool listening = [] {
    if (skipsAreFailures()) testing::UnitTest::GetInstance()->listeners().Append(new SkipsFail);
    return true;
}();

}  // namespace

}  // namespace vexil
