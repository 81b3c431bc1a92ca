#include "bernstein.hpp"

#include <benchmark/benchmark.h>

namespace {

void bm_bernstein_point(benchmark::State& state)
{
    Point3 b[4];
    b[0].set(0.0, 0.0, 0.0);
    b[1].set(2.0, 4.0, 0.0);
    b[2].set(5.0, -3.0, 0.0);
    b[3].set(6.0, 1.0, 0.0);
    double t = 0.4;
    for (auto _ : state) {
        benchmark::DoNotOptimize(t);
        Point3 r = bernstein_point(b, t);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(bm_bernstein_point);

} // namespace
