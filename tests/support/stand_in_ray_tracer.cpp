/*
 * Plants an executable script that a run finds through the returned PATH entry, and reads back the
 * arguments it recorded.
 */
#include "support/stand_in_ray_tracer.h"

#include "support/test_files.h"

#include <fstream>

namespace vexil {

std::string standInRayTracer(const std::filesystem::path& directory, const std::string& body)
{
    const std::filesystem::path script = directory / "povray";
    // The temporary stream closes at the end of this statement, so the script is complete before
    // anything runs it.
    std::ofstream(script, std::ios::binary) << "#!/bin/sh\n" << body;
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return "PATH=" + directory.string() + ":/usr/bin:/bin";
}

std::vector<std::string> standInArguments(const std::filesystem::path& directory)
{
    std::vector<std::string> arguments;
    const std::string bytes = readFile(directory / "povray.argv");
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = bytes.find('\0', at);
        // The bytes "-D", NUL, NUL give "-D" and an empty argument, which is kept.
        arguments.push_back(bytes.substr(at, end - at));
        at = end + 1;
    }
    return arguments;
}

}  // namespace vexil
