#pragma once
// Runs the installed ray tracer on a scene file, as a user of the generated
// files would, and reads back what it made.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vexil {

struct RayTracerRun {
    int exitStatus = -1;
    std::string log;  // everything the ray tracer printed
};

// Renders `sceneFile` in `directory` in version 1.0 language mode, without
// display, to `imageFile`; `extraOptions` are added to the command line.
RayTracerRun runRayTracer(const std::filesystem::path& directory, const std::string& sceneFile,
                          const std::string& imageFile, const std::string& extraOptions = "");

// Whether the ray tracer is installed, and the directory holding its
// standard shapes file (empty when none is found).
bool rayTracerInstalled();
std::filesystem::path rayTracerIncludeDirectory();

struct PngSize {
    bool valid = false;  // PNG signature and an IHDR chunk first
    std::uint32_t width = 0, height = 0;
};
PngSize pngSize(const std::string& bytes);

struct RgbImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;  // width x height pixels, three bytes each
};
// A binary PPM (P6, 8 bits a channel); an empty image when the bytes are not one.
RgbImage readPpm(const std::string& bytes);

}  // namespace vexil
