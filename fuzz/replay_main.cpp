// Runs a fuzz target's entry point once on every input file given, the files
// of a directory in name order, so that an input that once broke a check stays
// a test when it is kept in the target's corpus. A broken check aborts the
// run; the name of each input is printed before it runs, so the last name
// shown is the input that broke it.
//
//   fuzz_replay_<target> CORPUS_DIRECTORY_OR_FILE...
//
// Finding no input at all is a failure: a mistyped corpus path must not pass.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> inputFiles(int argc, char** argv)
{
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        fs::path given = argv[i];
        if (!fs::is_directory(given)) {
            files.push_back(given);
            continue;
        }
        std::vector<fs::path> inside;
        for (const auto& entry : fs::directory_iterator(given))
            if (entry.is_regular_file()) inside.push_back(entry.path());
        std::sort(inside.begin(), inside.end());
        files.insert(files.end(), inside.begin(), inside.end());
    }
    return files;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<fs::path> files = inputFiles(argc, argv);
    if (files.empty()) {
        std::fprintf(stderr, "no input files: give the corpus directories or files to replay\n");
        return 1;
    }
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", file.c_str());
            return 1;
        }
        std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // A buffer of exactly the input's size, as libFuzzer gives it, so that
        // the address sanitizer sees a read past the end.
        auto data = std::make_unique<std::uint8_t[]>(bytes.size());
        std::copy(bytes.begin(), bytes.end(), data.get());
        std::printf("%s (%zu bytes)\n", file.c_str(), bytes.size());
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(data.get(), bytes.size());
    }
    std::printf("%zu inputs, no check broken\n", files.size());
    return 0;
}
