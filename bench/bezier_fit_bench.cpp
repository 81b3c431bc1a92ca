#include "matrix.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// Elimination and back substitution of the 4-by-4 collocation system; each
// iteration refills the system (20 stores) before solving it in place.
void bm_solve_collocation_system(benchmark::State& state)
{
    const double system[4][5] = {
        {1.0, 0.0, 0.0, 0.0, 0.0},
        {8.0 / 27.0, 4.0 / 9.0, 2.0 / 9.0, 1.0 / 27.0, 20.0 / 9.0},
        {1.0 / 27.0, 2.0 / 9.0, 4.0 / 9.0, 8.0 / 27.0, 40.0 / 9.0},
        {0.0, 0.0, 0.0, 1.0, 6.0},
    };
    Matrix a(4, 4);
    Vector b(4);
    for (auto _ : state) {
        for (std::int32_t i = 0; i < 4; ++i) {
            for (std::int32_t j = 0; j < 4; ++j) {
                a.rows[i][j] = system[i][j];
            }
            b.data[i] = system[i][4];
        }
        const bool solved = a.forward_eliminate(b, 4, 0);
        benchmark::DoNotOptimize(solved);
        a.back_substitute(b);
        benchmark::DoNotOptimize(b.data[3]);
    }
}
BENCHMARK(bm_solve_collocation_system);

} // namespace
