#include "bezier_casteljau/example.hpp"
#include "casteljau.hpp"

#include <benchmark/benchmark.h>

namespace {

namespace example = bezier_casteljau_example;

void bm_casteljau_point(benchmark::State& state)
{
    Vector3 b[example::control_point_count];
    for (int i = 0; i < example::control_point_count; ++i) {
        b[i] = Vector3(example::control_points[i][0], example::control_points[i][1],
                       example::control_points[i][2]);
    }
    Vector3 level1[example::control_point_count - 1];
    Vector3 level2[example::control_point_count - 2];
    double t = example::parameter;
    for (auto _ : state) {
        benchmark::DoNotOptimize(t);
        Vector3 r = casteljau_point(b, level1, level2, t);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(bm_casteljau_point);

} // namespace
