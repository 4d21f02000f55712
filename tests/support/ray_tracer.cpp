/*
 * Runs the installed povray through a shell and turns what it leaves behind, a log and a picture,
 * into values a test can compare. Both public run functions share one command builder and differ
 * in the language option alone. The picture readers take bytes in memory and give packed rows of
 * three bytes per pixel, or an empty image for input they reject, so the comparison and the colour
 * count need not know the file format. renderVariantColours chains the whole path from scene to
 * counts.
 */
#include "support/ray_tracer.h"

#include "support/test_files.h"

#include <cctype>
#include <cstdlib>

#include <png.h>
#include <sys/wait.h>

namespace vexil {

namespace {

// The text must hold no single quote, which would end the quoting.
std::string quoted(const std::string& text) { return "'" + text + "'"; }

}  // namespace

bool rayTracerInstalled() { return std::system("command -v povray > /dev/null 2>&1") == 0; }

std::filesystem::path rayTracerIncludeDirectory()
{
    std::error_code error;
    // With an error code, a missing /usr/share gives an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator("/usr/share", error)) {
        if (!entry.path().filename().string().starts_with("povray")) continue;
        if (std::filesystem::exists(entry.path() / "include" / "shapes.inc")) return entry.path() / "include";
    }
    return {};
}

namespace {

// Runs the ray tracer with `languageOption` first ("+MV1.0 " or nothing).
RayTracerRun runRayTracerIn(const std::string& languageOption, const std::filesystem::path& directory,
                            const std::string& sceneFile, const std::string& imageFile, const std::string& extraOptions)
{
    // The shell opens the log after its cd, so `directory` has to be absolute; the scene and image
    // names are relative to it.
    std::filesystem::path log = directory / "ray-tracer.log";
    std::string options = languageOption + "+I" + sceneFile + " +W80 +H60 -D +O" + imageFile;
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

}  // namespace

RayTracerRun runRayTracer(const std::filesystem::path& directory, const std::string& sceneFile,
                          const std::string& imageFile, const std::string& extraOptions)
{
    return runRayTracerIn("+MV1.0 ", directory, sceneFile, imageFile, extraOptions);
}

RayTracerRun runCurrentRayTracer(const std::filesystem::path& directory, const std::string& sceneFile,
                                 const std::string& imageFile, const std::string& extraOptions)
{
    return runRayTracerIn("", directory, sceneFile, imageFile, extraOptions);
}

std::vector<std::string> rayTracerComplaints(const std::string& log)
{
    std::vector<std::string> complaints;
    // Reading starts with the whole line that holds the marker, so the lines above it are left
    // out; without the marker the whole log is read.
    std::size_t at = log.find("[Parsing");
    if (at == std::string::npos) at = 0;
    std::size_t lineStart = log.rfind('\n', at);
    lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
    while (lineStart < log.size()) {
        std::size_t lineEnd = log.find('\n', lineStart);
        if (lineEnd == std::string::npos) lineEnd = log.size();
        std::string line = log.substr(lineStart, lineEnd - lineStart);
        if (line.find("Warning") != std::string::npos || line.find("Error") != std::string::npos ||
            line.find("Possible") != std::string::npos || line.find("error") != std::string::npos)
            complaints.push_back(line);
        lineStart = lineEnd + 1;
    }
    return complaints;
}

PngSize pngSize(const std::string& bytes)
{
    static const std::string signature = "\x89PNG\r\n\x1a\n";
    PngSize size;
    // Eight signature bytes, a 4-byte length, then the type at 12, the width at 16 and the height
    // at 20: 24 bytes in all.
    if (bytes.size() < 24 || bytes.compare(0, 8, signature) != 0 || bytes.compare(12, 4, "IHDR") != 0) return size;
    auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        // Most significant byte first: 00 00 01 40 gives 320. The cast keeps a byte above 127 from
        // going in as a negative number.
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
    // 255 means one byte per sample; atoi gives 0 for text that is no number, so a bad width or
    // height ends here too.
    if (nextToken() != "255" || image.width <= 0 || image.height <= 0) return {};
    // Exactly one byte: skipping more white space would eat pixels whose values happen to be 10 or
    // 32.
    ++at;
    std::size_t length = std::size_t(image.width) * std::size_t(image.height) * 3;
    if (bytes.size() < at + length) return {};
    image.rgb.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                     bytes.begin() + static_cast<std::ptrdiff_t>(at + length));
    return image;
}

RgbImage readPng(const std::string& bytes)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return {};
    // Set between the two calls: the first reads the header, the second converts to this format,
    // whatever the file stores.
    png.format = PNG_FORMAT_RGB;
    RgbImage image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgb.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr)) {
        png_image_free(&png);
        return {};
    }
    return image;
}

ImageDifference imageDifference(const RgbImage& first, const RgbImage& second)
{
    ImageDifference difference;
    // The worst possible result, so two pictures that could not be read do not look alike.
    if (first.rgb.size() != second.rgb.size() || first.rgb.empty()) return {255, 0};
    std::uint64_t total = 0, within = 0;
    for (std::size_t i = 0; i < first.rgb.size(); ++i) {
        const int apart = std::abs(int(first.rgb[i]) - int(second.rgb[i]));
        total += static_cast<std::uint64_t>(apart);
        // Counted per colour value, not per pixel: 100 against 116 is within, 100 against 117 is
        // not.
        if (apart <= 16) ++within;
    }
    difference.meanPerChannel = double(total) / double(first.rgb.size());
    difference.shareWithin16 = double(within) / double(first.rgb.size());
    return difference;
}

VariantColours countVariantColours(const RgbImage& image)
{
    VariantColours counts;
    counts.rendered = true;
    for (std::size_t at = 0; at + 2 < image.rgb.size(); at += 3) {
        const int red = image.rgb[at], green = image.rgb[at + 1], blue = image.rgb[at + 2];
        // Only pixels whose green and blue nearly agree can belong to a variant.
        if (std::abs(green - blue) > 2) continue;
        // Ratios in whole numbers, so a darker shade of a colour is judged alike: (105, 100, 100)
        // gives 10500 > 10400 and counts as first, (100, 116, 116) gives 11600 > 11500 and counts
        // as second, (100, 110, 110) as neither.
        if (red * 100 > green * 104)
            ++counts.firstVariant;
        else if (green * 100 > red * 115)
            ++counts.secondVariant;
    }
    return counts;
}

VariantColours renderVariantColours(const std::filesystem::path& directory, const std::string& sceneFile)
{
    // The stem drops directories and extension: wall.pov gives wall.ppm, written to `directory`.
    const std::string imageFile = std::filesystem::path(sceneFile).stem().string() + ".ppm";
    // +FP asks for PPM, the format readPpm takes.
    RayTracerRun render = runRayTracer(directory, sceneFile, imageFile, "+FP");
    VariantColours failed;
    if (render.exitStatus != 0) {
        failed.problem = "the ray tracer ended with status " + std::to_string(render.exitStatus) + "\n" + render.log;
        return failed;
    }
    RgbImage image = readPpm(readFile(directory / imageFile));
    // The size that runRayTracerIn asks for with +W80 +H60.
    if (image.width != 80 || image.height != 60) {
        failed.problem = "a picture of " + std::to_string(image.width) + " by " + std::to_string(image.height) +
                         " pixels, not 80 by 60\n" + render.log;
        return failed;
    }
    return countVariantColours(image);
}

}  // namespace vexil
