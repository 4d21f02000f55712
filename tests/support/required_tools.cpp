/*
 * Decides from the environment whether a skipped test counts as a failure, and words the message
 * for a missing tool.
 */
#include "support/required_tools.h"

#include <cstdlib>
#include <string_view>

namespace vexil {

namespace {

bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr) return false;
    std::string_view text = value;
    // Set but empty counts as unset, so CI= alone does not forbid skips.
    return !text.empty() && text != "0" && text != "false";
}

}  // namespace

bool skipsAreFailures() { return isSet("CI") || isSet("VEXIL_NO_SKIPS"); }

std::string missingToolMessage(const std::string& tool, const std::string& package)
{
    return tool + " is not installed: install the Debian package " + package +
           " (scripts/install-deps.sh test installs every tool the tests need)";
}

}  // namespace vexil
