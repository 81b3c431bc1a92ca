#include "casteljau.hpp"

#include <benchmark/benchmark.h>

namespace {

void bm_casteljau_point(benchmark::State& state)
{
    const Vector3 b[4] = {{0.0, 0.0, 0.0}, {2.0, 4.0, 0.0}, {5.0, -3.0, 0.0}, {6.0, 1.0, 0.0}};
    Vector3 level1[3];
    Vector3 level2[2];
    double t = 0.4;
    for (auto _ : state) {
        benchmark::DoNotOptimize(t);
        Vector3 r = casteljau_point(b, level1, level2, t);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(bm_casteljau_point);

} // namespace
