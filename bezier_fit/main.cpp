// Finds the control points of the cubic Bezier curve through four points at
// t = 0, 1/3, 2/3 and 1, for the x-coordinate: row i of the system holds the
// cubic Bernstein polynomials B_0..B_3 at the i-th parameter, the right-hand
// side the x-coordinates of the points (those of the Bezier curve with the
// control x-coordinates 0, 2, 5, 6). Prints the solved augmented matrix.
#include "solver.hpp"

#include <cstdint>
#include <cstdlib>

int main()
{
    write_stdout_in_binary_mode();

    const std::int32_t n = 4;
    Matrix a(n, n);
    Vector b(n);

    const double system[4][5] = {
        {1.0, 0.0, 0.0, 0.0, 0.0},                                  // t = 0
        {8.0 / 27.0, 4.0 / 9.0, 2.0 / 9.0, 1.0 / 27.0, 20.0 / 9.0}, // t = 1/3
        {1.0 / 27.0, 2.0 / 9.0, 4.0 / 9.0, 8.0 / 27.0, 40.0 / 9.0}, // t = 2/3
        {0.0, 0.0, 0.0, 1.0, 6.0},                                  // t = 1
    };
    for (std::int32_t i = 0; i < n; ++i) {
        for (std::int32_t j = 0; j < n; ++j) {
            a.rows[i][j] = system[i][j];
        }
        b.data[i] = system[i][n];
    }

    const bool solved = solve_and_report(a, b, n);
    const bool written = report_written("bezier_fit");
    return solved && written ? EXIT_SUCCESS : EXIT_FAILURE;
}
