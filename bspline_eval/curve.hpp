#ifndef CURVES_BSPLINE_EVAL_CURVE_HPP
#define CURVES_BSPLINE_EVAL_CURVE_HPP

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

// The point at u of the cubic B-spline curve with the n control points
// (x[i], y[i], z[i]) over the knot array knots (n + 4 knots): the sum of the
// control points weighted by the cubic basis functions, added in the order
// of the index, one basis value serving all three coordinates.
void bspline_curve_point(const double* x, const double* y, const double* z, int n, double u,
                         const double* knots, double& rx, double& ry, double& rz);

// The value to print for v: a zero of either sign becomes +0, so that no
// zero is written with a minus sign; every other value is returned as it is.
inline double drop_zero_sign(double v)
{
    return v == 0.0 ? 0.0 : v;
}

// Makes standard output carry the report's bytes unchanged. On Windows the
// C runtime opens it in text mode, which writes each "\n" as "\r\n".
inline void write_stdout_in_binary_mode()
{
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
#endif
}

// Flushes standard output and tells whether the whole report reached it.
// If not, writes "<program>: write error: <reason>" to standard error.
inline bool report_written(const char* program)
{
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) {
        return true;
    }
    const int reason = errno;
    std::fprintf(stderr, "%s: write error: %s\n", program, std::strerror(reason));
    return false;
}

#endif
