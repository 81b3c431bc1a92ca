#ifndef CURVES_BEZIER_CASTELJAU_CASTELJAU_HPP
#define CURVES_BEZIER_CASTELJAU_CASTELJAU_HPP

#include "vector3.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

// (1 - t) a + t b: t = 0 gives a, t = 1 gives b. Both products are rounded
// to double before they are added.
Vector3 interpolate(Vector3 a, Vector3 b, double t);

// The point at t of the cubic Bezier curve with the control points b[0..3]
// by the de Casteljau scheme. The intermediate points are left in the
// caller's arrays: level1[0..2] interpolates neighbouring control points,
// level2[0..1] neighbouring points of level 1, and the result interpolates
// the two points of level 2. Each level is complete before the next begins.
Vector3 casteljau_point(const Vector3* b, Vector3* level1, Vector3* level2, double t);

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
