// The cost of number text: the generators write a few numbers per object line,
// so a large box array writes millions of them.

#include "output/number_text.h"
#include "output/output_channel.h"

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

using namespace vexil;

namespace {

// Sizes and positions as the grids produce them: whole, halves, tenths,
// hundredths, over a few decades, of either sign.
std::vector<float> layoutValues()
{
    std::mt19937 generator(42);
    std::uniform_int_distribution<int> hundredths(-200000, 200000);
    std::vector<float> values(4096);
    for (float& value : values) value = static_cast<float>(hundredths(generator)) / 100.0f;
    return values;
}

// Any finite single: every exponent, seven significant digits nearly always.
std::vector<float> randomSingles()
{
    std::mt19937 generator(7);
    std::vector<float> values;
    while (values.size() < 4096) {
        const std::uint32_t bits = generator();
        if ((bits >> 23 & 0xff) != 0xff) values.push_back(std::bit_cast<float>(bits));
    }
    return values;
}

// The random textures' values: whole multiples of 2^-24 from 0 to 1, nearly
// all with seven significant digits.
std::vector<float> randomDraws()
{
    std::mt19937 generator(11);
    std::vector<float> values(4096);
    for (float& value : values) value = static_cast<float>(generator() & 0xFFFFFF) / 16777216.0f;
    return values;
}

void formatNumberTextOf(benchmark::State& state, const std::vector<float>& values)
{
    char text[maxNumberTextLength];
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatNumberText(text, values[i]));
        benchmark::ClobberMemory();
        i = (i + 1) % values.size();
    }
}

void numberTextOf(benchmark::State& state, const std::vector<float>& values)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(numberText(values[i]));
        i = (i + 1) % values.size();
    }
}

void BM_NumberText_Layout(benchmark::State& state) { numberTextOf(state, layoutValues()); }
void BM_NumberText_AnySingle(benchmark::State& state) { numberTextOf(state, randomSingles()); }
void BM_FormatNumberText_Layout(benchmark::State& state) { formatNumberTextOf(state, layoutValues()); }
void BM_FormatNumberText_RandomDraws(benchmark::State& state) { formatNumberTextOf(state, randomDraws()); }

void BM_WriteNumber_MemoryChannel(benchmark::State& state)
{
    const std::vector<float> values = layoutValues();
    OutputChannel channel = memoryChannel(1);
    channel.bytes.reserve(std::size_t(1) << 20);
    std::size_t i = 0;
    for (auto _ : state) {
        writeNumber(channel, values[i]);
        i = (i + 1) % values.size();
        // Start over now and then so the buffer never has to grow.
        if (channel.bytes.size() > (std::size_t(1) << 20) - 64) channel.bytes.clear();
    }
    benchmark::DoNotOptimize(channel.bytes.data());
}

}  // namespace

BENCHMARK(BM_NumberText_Layout);
BENCHMARK(BM_NumberText_AnySingle);
BENCHMARK(BM_FormatNumberText_Layout);
BENCHMARK(BM_FormatNumberText_RandomDraws);
BENCHMARK(BM_WriteNumber_MemoryChannel);
