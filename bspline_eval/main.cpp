// Evaluates a clamped cubic B-spline curve with six control points at
// u* = 1.5 and reports the control points, the knots and the curve point.
#include "curve.hpp"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory>

int main()
{
    write_stdout_in_binary_mode();

    const int n = 6;
    const std::unique_ptr<double[]> t_storage(new double[static_cast<std::size_t>(n + 4)]);
    const std::unique_ptr<double[]> x_storage(new double[static_cast<std::size_t>(n)]);
    const std::unique_ptr<double[]> y_storage(new double[static_cast<std::size_t>(n)]);
    const std::unique_ptr<double[]> z_storage(new double[static_cast<std::size_t>(n)]);
    double* const t = t_storage.get();
    double* const x = x_storage.get();
    double* const y = y_storage.get();
    double* const z = z_storage.get();

    const double u = 1.5;
    const double control[6][3] = {{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}, {4, 0, 0}, {4, 2, 0}};
    const double knots[10] = {0, 0, 0, 0, 1, 2, 4, 4, 4, 4};
    for (int i = 0; i < n; ++i) {
        x[i] = control[i][0];
        y[i] = control[i][1];
        z[i] = control[i][2];
    }
    for (int i = 0; i < n + 4; ++i) {
        t[i] = knots[i];
    }

    std::printf("[Given]\n\n");
    for (int i = 0; i < n; ++i) {
        std::printf("d[%d] = (%lf, %lf, %lf)\n", i, drop_zero_sign(x[i]), drop_zero_sign(y[i]),
                    drop_zero_sign(z[i]));
    }
    std::printf("\n");
    for (int i = 0; i < n + 4; ++i) {
        std::printf("u[%d] = %lf\n", i, drop_zero_sign(t[i]));
    }
    std::printf("\n");
    std::printf("u* = %lf\n\n\n", drop_zero_sign(u));

    double rx = 0.0;
    double ry = 0.0;
    double rz = 0.0;
    bspline_curve_point(x, y, z, n, u, t, rx, ry, rz);

    std::printf("[Solution]\n\n");
    std::printf("r(u*) = r(%lf) = (%lf, %lf, %lf)\n\n", drop_zero_sign(u), drop_zero_sign(rx),
                drop_zero_sign(ry), drop_zero_sign(rz));
    return report_written("bspline_eval") ? EXIT_SUCCESS : EXIT_FAILURE;
}
