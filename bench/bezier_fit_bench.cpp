#include "bezier_fit/example.hpp"
#include "matrix.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// Elimination and back substitution of the 4-by-4 collocation system; each
// iteration refills the system (20 stores) before solving it in place.
void bm_solve_collocation_system(benchmark::State& state)
{
    namespace example = bezier_fit_example;
    const std::int32_t n = example::order;
    Matrix a(n, n);
    Vector b(n);
    for (auto _ : state) {
        for (std::int32_t i = 0; i < n; ++i) {
            for (std::int32_t j = 0; j < n; ++j) {
                a.rows[i][j] = example::system[i][j];
            }
            b.data[i] = example::system[i][n];
        }
        const bool solved = a.forward_eliminate(b, n, 0);
        benchmark::DoNotOptimize(solved);
        a.back_substitute(b);
        benchmark::DoNotOptimize(b.data[n - 1]);
    }
}
BENCHMARK(bm_solve_collocation_system);

} // namespace
