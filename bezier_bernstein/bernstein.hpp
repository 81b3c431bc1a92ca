#ifndef CURVES_BEZIER_BERNSTEIN_BERNSTEIN_HPP
#define CURVES_BEZIER_BERNSTEIN_BERNSTEIN_HPP

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

// A point of a cubic Bezier curve from the Bernstein form
//
//   r(t) = (1-t)^3 b0 + 3 t (1-t)^2 b1 + 3 t^2 (1-t) b2 + t^3 b3.

// A point in three dimensions. The default constructor leaves the fields
// unset, as for any aggregate of doubles; every point is set before use.
struct Point3 {
    double x;
    double y;
    double z;

    void set(double new_x, double new_y, double new_z);
};

// The point r(t) of the cubic Bezier curve with the control points b[0..3].
// Any t is accepted; outside [0, 1] the same polynomial is evaluated.
Point3 bernstein_point(const Point3* b, double t);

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

// Tells whether the whole report reached standard output: std::cout writes
// through stdout, so both must be free of errors after the last flush. If
// not, writes "<program>: write error: <reason>" to standard error.
inline bool report_written(const char* program)
{
    if (std::cout.flush() && std::fflush(stdout) == 0 && std::ferror(stdout) == 0) {
        return true;
    }
    const int reason = errno;
    std::fprintf(stderr, "%s: write error: %s\n", program, std::strerror(reason));
    return false;
}

#endif
