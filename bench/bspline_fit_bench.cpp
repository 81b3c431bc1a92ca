#include "bspline_fit/example.hpp"
#include "interpolate.hpp"

#include <benchmark/benchmark.h>

namespace {

namespace example = bspline_fit_example;

// The whole interpolation of the example: knots, system, factorisation and
// three solves (which leave the value arrays as they found them), including
// the driver's and the solves' allocations.
void bm_interpolate_bspline(benchmark::State& state)
{
    const int n = example::control_point_count;
    // Per coordinate: start tangent, the data points, end tangent.
    double values[3][n];
    for (int c = 0; c < 3; ++c) {
        values[c][0] = example::start_tangent[c];
        for (int i = 0; i < example::point_count; ++i) {
            values[c][i + 1] = example::points[i][c];
        }
        values[c][n - 1] = example::end_tangent[c];
    }
    double knots[n + 4];
    double dx[n];
    double dy[n];
    double dz[n];
    for (auto _ : state) {
        interpolate_bspline(values[0], values[1], values[2], n, knots, dx, dy, dz);
        benchmark::DoNotOptimize(dx);
        benchmark::DoNotOptimize(dy);
        benchmark::DoNotOptimize(dz);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(bm_interpolate_bspline);

} // namespace
