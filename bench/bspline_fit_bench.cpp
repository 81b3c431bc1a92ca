#include "interpolate.hpp"

#include <benchmark/benchmark.h>

namespace {

// The whole interpolation of the example: knots, system, factorisation and
// three solves (which leave the value arrays as they found them), including
// the driver's and the solves' allocations.
void bm_interpolate_bspline(benchmark::State& state)
{
    double vx[6] = {1, 0, 1, 0, 4, 1};
    double vy[6] = {0, 0, 1, 2, 6, 1};
    double vz[6] = {0, 0, 0, 0, 0, 0};
    double knots[10];
    double dx[6];
    double dy[6];
    double dz[6];
    for (auto _ : state) {
        interpolate_bspline(vx, vy, vz, 6, knots, dx, dy, dz);
        benchmark::DoNotOptimize(dx);
        benchmark::DoNotOptimize(dy);
        benchmark::DoNotOptimize(dz);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(bm_interpolate_bspline);

} // namespace
