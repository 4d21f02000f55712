/*
 * Finds libfaketime on disk and builds the environment entries that load it into a started
 * program.
 */
#include "support/fake_time.h"

namespace vexil {

std::filesystem::path fakeTimeLibrary()
{
    // With an error code given, a missing /usr/lib yields an empty loop instead of an exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib", error)) {
        std::filesystem::path library = entry.path() / "faketime" / "libfaketime.so.1";
        if (std::filesystem::exists(library, error)) return library;
    }
    return {};
}

bool fakeTimeInstalled() { return !fakeTimeLibrary().empty(); }

std::vector<std::string> fakeTimeEnvironment(const std::string& setting)
{
    return {"LD_PRELOAD=" + fakeTimeLibrary().string(), "FAKETIME=" + setting, "ASAN_OPTIONS=verify_asan_link_order=0"};
}

}  // namespace vexil
