#include "basis.hpp"
#include "bspline_eval/example.hpp"
#include "curve.hpp"

#include <benchmark/benchmark.h>

namespace {

namespace example = bspline_eval_example;

void bm_bspline_basis_cubic(benchmark::State& state)
{
    double u = example::parameter;
    for (auto _ : state) {
        benchmark::DoNotOptimize(u);
        benchmark::DoNotOptimize(bspline_basis(2, example::order, u, example::knots));
    }
}
BENCHMARK(bm_bspline_basis_cubic);

// The recursion without a table makes 2^k - 1 calls for order k, so the time
// doubles with each order.
void bm_bspline_basis_by_order(benchmark::State& state)
{
    const int k = static_cast<int>(state.range(0));
    double knots[32];
    for (int i = 0; i < 32; ++i) {
        knots[i] = static_cast<double>(i);
    }
    double u = 8.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(u);
        benchmark::DoNotOptimize(bspline_basis(8 - k / 2, k, u, knots));
    }
    state.counters["calls"] = static_cast<double>((1 << k) - 1);
}
BENCHMARK(bm_bspline_basis_by_order)->DenseRange(1, 8);

void bm_bspline_curve_point(benchmark::State& state)
{
    double u = example::parameter;
    for (auto _ : state) {
        benchmark::DoNotOptimize(u);
        double rx = 0.0;
        double ry = 0.0;
        double rz = 0.0;
        bspline_curve_point(example::control_x, example::control_y, example::control_z,
                            example::control_point_count, u, example::knots, rx, ry, rz);
        benchmark::DoNotOptimize(rx);
        benchmark::DoNotOptimize(ry);
        benchmark::DoNotOptimize(rz);
    }
}
BENCHMARK(bm_bspline_curve_point);

} // namespace
