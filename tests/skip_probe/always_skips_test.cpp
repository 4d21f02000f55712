// A test program whose one test always finds its tool missing: run by
// check.sh, it shows that a skip stays a skip on a developer's machine and
// becomes a failure, with the package to install, in CI.

#include "support/required_tools.h"

TEST(MissingTool, IsASkipOrInCIAFailure) { REQUIRE_TOOL(false, "the probe tool", "probe-package"); }
