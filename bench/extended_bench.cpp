// The layout and grid formulas in each implementation of the extended type:
// the x87 long double (where it exists) and the integer one.
#include "base/extended.h"
#include "base/portable_extended.h"

#include <cfloat>

#include <benchmark/benchmark.h>

using namespace vexil;

namespace {

// One tile row as the generators compute it: the layout fields of one
// dimension, then a position and a bounding size per tile.
template <class Real>
void tileRowFormulas(benchmark::State& state)
{
    float width = 2.5f, gap = 0.05f, edgeRadius = 0.1f;
    short count = 10;
    for (auto _ : state) {
        benchmark::DoNotOptimize(width);
        benchmark::DoNotOptimize(gap);
        benchmark::DoNotOptimize(edgeRadius);
        float innerHalf = toSingle((Real(width) - Real(edgeRadius) * 2) / 2);
        Real n = count;
        float total = toSingle(n * Real(width) + (n * Real(gap) - Real(gap)));
        float half = toSingle(Real(width) / 2);
        benchmark::DoNotOptimize(innerHalf);
        benchmark::DoNotOptimize(total);
        for (int p = 1; p <= count; ++p) {
            float x = toSingle((Real(width) * p + Real(gap) * p) - (Real(width) + Real(gap)));
            float scale = toSingle((Real(total) * 1.01f) / 2);
            float centre = toSingle(Real(total) / 2 - Real(half));
            benchmark::DoNotOptimize(x);
            benchmark::DoNotOptimize(scale);
            benchmark::DoNotOptimize(centre);
        }
    }
    // 8 operations for the layout fields, 9 per tile
    state.counters["operations"] = benchmark::Counter(double(8 + 9 * count) * double(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

#if LDBL_MANT_DIG == 64
BENCHMARK(tileRowFormulas<long double>)->Name("TileRow/x87LongDouble");
#endif
BENCHMARK(tileRowFormulas<PortableExtended>)->Name("TileRow/PortableExtended");
