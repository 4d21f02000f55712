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

// The same in the ray tracer's own current language: plain povray, no +MV.
RayTracerRun runCurrentRayTracer(const std::filesystem::path& directory, const std::string& sceneFile,
                                 const std::string& imageFile, const std::string& extraOptions = "");

// The lines of a run's log from its parsing on that carry a warning or an
// error ("Parse Warning", "Possible Parse Error", "Parse Error", ...). The
// option list before them names the warning stream and counts for none.
std::vector<std::string> rayTracerComplaints(const std::string& log);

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

// A PNG of any colour type and depth, as 8-bit RGB (libpng); an empty image
// when the bytes are not one.
RgbImage readPng(const std::string& bytes);

// The pixels of the two object variants in a picture of the fixed textures:
// the first variant's texture is reddish (red .6, green .5, blue .5), the
// second's greener (red .3, green .5, blue .5). White light and the gamma of
// any scene (the files' own, or a scene of one's own) change the components
// alike, so green and blue stay equal and red stays above them, or below:
// that tells the textures apart. The black background, the tiles' grout
// (blue below green), a sky (blue above green) count for neither, and so
// does almost every pixel of a random texture.
struct VariantColours {
    bool rendered = false;  // the ray tracer made an 80 by 60 picture
    std::string problem;    // why not, with its log
    int firstVariant = 0;
    int secondVariant = 0;
};
VariantColours countVariantColours(const RgbImage& image);

// Renders `sceneFile` in `directory` in version 1.0 language mode as a plain
// pixel map and counts the variants' pixels in it.
VariantColours renderVariantColours(const std::filesystem::path& directory, const std::string& sceneFile);

// How far two pictures of the same size are apart, over every channel value.
struct ImageDifference {
    double meanPerChannel = 0;  // mean absolute difference, of 255
    double shareWithin16 = 0;   // the share of channel values at most 16 apart
};
ImageDifference imageDifference(const RgbImage& first, const RgbImage& second);

}  // namespace vexil
