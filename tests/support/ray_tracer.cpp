#include "support/ray_tracer.h"

#include <cctype>
#include <cstdlib>
#include <sys/wait.h>

#include "support/test_files.h"

namespace vexil {

namespace {

std::string quoted(const std::string& text) { return "'" + text + "'"; }

}  // namespace

bool rayTracerInstalled() { return std::system("command -v povray > /dev/null 2>&1") == 0; }

std::filesystem::path rayTracerIncludeDirectory()
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/share", error)) {
        if (!entry.path().filename().string().starts_with("povray")) continue;
        if (std::filesystem::exists(entry.path() / "include" / "shapes.inc")) return entry.path() / "include";
    }
    return {};
}

RayTracerRun runRayTracer(const std::filesystem::path& directory, const std::string& sceneFile,
                          const std::string& imageFile, const std::string& extraOptions)
{
    std::filesystem::path log = directory / "ray-tracer.log";
    std::string options = "+MV1.0 +I" + sceneFile + " +W80 +H60 -D +O" + imageFile;
    // The package's own configuration names the include directory as well;
    // naming it here keeps the run independent of the user's configuration.
    std::filesystem::path includes = rayTracerIncludeDirectory();
    if (!includes.empty()) options += " +L" + includes.string();
    if (!extraOptions.empty()) options += " " + extraOptions;
    std::string command = "cd " + quoted(directory.string()) + " && povray " + options + " < /dev/null > " +
                          quoted(log.string()) + " 2>&1";
    int status = std::system(command.c_str());

    RayTracerRun run;
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.log = readFile(log);
    return run;
}

PngSize pngSize(const std::string& bytes)
{
    static const std::string signature = "\x89PNG\r\n\x1a\n";
    PngSize size;
    if (bytes.size() < 24 || bytes.compare(0, 8, signature) != 0 || bytes.compare(12, 4, "IHDR") != 0) return size;
    auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
        return value;
    };
    size.valid = true;
    size.width = word(16);
    size.height = word(20);
    return size;
}

RgbImage readPpm(const std::string& bytes)
{
    // Header: "P6", width, height, maximum value, separated by white space
    // and comments running from "#" to the line end; one white space byte
    // then precedes the pixels.
    std::size_t at = 0;
    auto nextToken = [&]() {
        while (at < bytes.size()) {
            if (bytes[at] == '#') {
                while (at < bytes.size() && bytes[at] != '\n') ++at;
            } else if (std::isspace(static_cast<unsigned char>(bytes[at]))) {
                ++at;
            } else {
                break;
            }
        }
        std::size_t start = at;
        while (at < bytes.size() && !std::isspace(static_cast<unsigned char>(bytes[at]))) ++at;
        return bytes.substr(start, at - start);
    };
    if (nextToken() != "P6") return {};
    RgbImage image;
    image.width = std::atoi(nextToken().c_str());
    image.height = std::atoi(nextToken().c_str());
    if (nextToken() != "255" || image.width <= 0 || image.height <= 0) return {};
    ++at;
    std::size_t length = std::size_t(image.width) * std::size_t(image.height) * 3;
    if (bytes.size() < at + length) return {};
    image.rgb.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                     bytes.begin() + static_cast<std::ptrdiff_t>(at + length));
    return image;
}

}  // namespace vexil
