#include "bernstein.hpp"
#include "bezier_bernstein/example.hpp"

#include <benchmark/benchmark.h>

namespace {

namespace example = bezier_bernstein_example;

void bm_bernstein_point(benchmark::State& state)
{
    Point3 b[example::control_point_count];
    for (int i = 0; i < example::control_point_count; ++i) {
        b[i].set(example::control_points[i][0], example::control_points[i][1],
                 example::control_points[i][2]);
    }
    double t = example::parameter;
    for (auto _ : state) {
        benchmark::DoNotOptimize(t);
        Point3 r = bernstein_point(b, t);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(bm_bernstein_point);

} // namespace
