// The 3.7 language stage on the lines of a large grid: its thread turns each
// buffer of version-1 text into the current language while the generator
// fills the next, so its cost per line bounds how fast a large grid is written.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "language/language_stage.h"
#include "output/output_channel.h"

using namespace vexil;

namespace {

// A buffer's worth of tile object lines as the tile grid writes them.
std::string tileObjectLines(std::size_t bytes)
{
    std::string text;
    for (int row = 1; text.size() < bytes; ++row) {
        const NumberItemText y = numberItemText(static_cast<float>(row - 1) * 1.05f);
        for (int column = 1; column <= 1000 && text.size() < bytes; ++column) {
            const NumberItemText x = numberItemText(static_cast<float>(column - 1) * 2.05f);
            text += column % 2 ? "    object { B1 translate <" : "    object { B2 translate <";
            text.append(x.text, x.length).append(y.text, y.length) += "0> }\r\n";
        }
    }
    return text;
}

void BM_LanguageStage_TileObjectLines(benchmark::State& state)
{
    const std::string text = tileObjectLines(std::size_t(1) << 18);
    LanguageStage stage;
    stage.channelNumber = 1;
    stage.outline.tiles = true;
    stage.include.inHeader = false;
    std::string out;
    out.reserve(text.size() * 2);
    for (auto _ : state) {
        out.clear();
        passText(stage, text, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    const auto lines = static_cast<double>(std::count(text.begin(), text.end(), '\n'));
    state.counters["lines"] = benchmark::Counter(static_cast<double>(state.iterations()) * lines,
                                                 benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_LanguageStage_TileObjectLines);
