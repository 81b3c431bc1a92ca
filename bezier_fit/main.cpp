// Finds the control points of the cubic Bezier curve through four points at
// t = 0, 1/3, 2/3 and 1, for the x-coordinate: row i of the system holds the
// cubic Bernstein polynomials B_0..B_3 at the i-th parameter, the right-hand
// side the x-coordinates of the points (those of the Bezier curve with the
// control x-coordinates 0, 2, 5, 6). Prints the solved augmented matrix.
#include "example.hpp"
#include "report.hpp"
#include "solver.hpp"

#include <cstdint>
#include <cstdlib>

int main()
{
    write_stdout_in_binary_mode();

    namespace example = bezier_fit_example;
    const std::int32_t n = example::order;
    Matrix a(n, n);
    Vector b(n);

    for (std::int32_t i = 0; i < n; ++i) {
        for (std::int32_t j = 0; j < n; ++j) {
            a.rows[i][j] = example::system[i][j];
        }
        b.data[i] = example::system[i][n];
    }

    const bool solved = solve_and_report(a, b, n);
    const bool written = report_written("bezier_fit");
    return solved && written ? EXIT_SUCCESS : EXIT_FAILURE;
}
