#include "casteljau.hpp"
#include "report.hpp"

#include "same_double.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

void expect_vector_eq(const Vector3& actual, double x, double y, double z)
{
    EXPECT_SAME_DOUBLE(actual.x, x);
    EXPECT_SAME_DOUBLE(actual.y, y);
    EXPECT_SAME_DOUBLE(actual.z, z);
}

TEST(Vector3Operators, ActOnEachCoordinate)
{
    const Vector3 u(1.5, -2.0, 0.25);
    const Vector3 v(-4.0, 8.0, 3.0);

    expect_vector_eq(2.0 * u, 3.0, -4.0, 0.5);
    expect_vector_eq(u * 2.0, 3.0, -4.0, 0.5);
    expect_vector_eq(u + v, -2.5, 6.0, 3.25);
}

// The expected doubles in this file come from the formulas in the order the
// code writes them, evaluated by `python3 tests/expected_doubles.py`, which
// prints them.

TEST(Interpolate, WeightsTheFirstPointWithOneMinusT)
{
    const Vector3 a(2.0, 4.0, 0.0);
    const Vector3 b(5.0, -3.0, 0.0);
    expect_vector_eq(interpolate(a, b, 0.0), 2.0, 4.0, 0.0);
    expect_vector_eq(interpolate(a, b, 1.0), 5.0, -3.0, 0.0);
    // (1 - 0.4) (2, 4, 0) + 0.4 (5, -3, 0), about (3.2, 1.2, 0).
    expect_vector_eq(interpolate(a, b, 0.4), 0x1.999999999999ap+1 /* 3.2000000000000002 */,
                     0x1.3333333333332p+0 /* 1.1999999999999997 */, 0.0);
}

// The levels and the point of the de Casteljau scheme. Each level holds the
// order of its operations: (1 - t) a + t b with both products rounded,
// which a + t (b - a), or a weight formed otherwise, would round
// differently on the uneven polygon.
struct CasteljauCase {
    const char* name;
    double control_points[4][3];
    double t;
    double level1[3][3];
    double level2[2][3];
    double point[3];
};

const CasteljauCase casteljau_cases[] = {
    {"the program's example (bezier_casteljau/example.hpp)",
     {{0.0, 0.0, 0.0}, {2.0, 4.0, 0.0}, {5.0, -3.0, 0.0}, {6.0, 1.0, 0.0}},
     0.4,
     {{0.8, 1.6, 0.0}, {3.2, 1.1999999999999997, 0.0}, {5.4, -1.4, 0.0}},
     {{1.7600000000000002, 1.44, 0.0}, {4.08, 0.15999999999999992, 0.0}},
     {2.688, 0.9279999999999999, 0.0}},
    {"an uneven polygon at t = 0.3",
     {{0.1, 0.7, -1.3}, {2.3, -0.9, 0.35}, {1.7, 3.1, 2.2}, {-0.6, 1.9, 0.45}},
     0.3,
     {{0x1.851eb851eb851p-1, 0x1.c28f5c28f5c26p-3, -0x1.9c28f5c28f5c2p-1},
      {0x1.0f5c28f5c28f6p+1, 0x1.3333333333332p-2, 0x1.cf5c28f5c28f6p-1},
      {0x1.028f5c28f5c29p+0, 0x1.5eb851eb851ebp+1, 0x1.acccccccccccdp+0}},
     {{0x1.2b020c49ba5e3p+0, 0x1.f3b645a1cac06p-3, -0x1.2b020c49ba5e1p-2},
      {0x1.c978d4fdf3b64p+0, 0x1.083126e978d4fp+0, 0x1.22d0e56041893p+0}},
     {0x1.5a8c154c985f0p+0, 0x1.ebedfa43fe5c7p-2, 0x1.1758e219652bfp-3}},
    {"an uneven polygon at t = 1/3",
     {{0.1, 0.7, -1.3}, {2.3, -0.9, 0.35}, {1.7, 3.1, 2.2}, {-0.6, 1.9, 0.45}},
     1.0 / 3.0,
     {{0x1.aaaaaaaaaaaaap-1, 0x1.5555555555556p-3, -0x1.8000000000001p-1},
      {0x1.0cccccccccccdp+1, 0x1.bbbbbbbbbbbb8p-2, 0x1.eeeeeeeeeeef0p-1},
      {0x1.ddddddddddde0p-1, 0x1.599999999999ap+1, 0x1.9dddddddddddfp+0}},
     {{0x1.416c16c16c16cp+0, 0x1.05b05b05b05b0p-2, -0x1.6c16c16c16c1ap-3},
      {0x1.b60b60b60b60cp+0, 0x1.305b05b05b05bp+0, 0x1.2eeeeeeeeeef0p+0}},
     {0x1.684bda12f684cp+0, 0x1.2222222222222p-1, 0x1.1a8c536fe1a8cp-2}},
};

TEST(CasteljauPoint, LevelsAndPointAreExact)
{
    for (const CasteljauCase& c : casteljau_cases) {
        SCOPED_TRACE(c.name);
        Vector3 b[4];
        for (int i = 0; i < 4; ++i) {
            b[i] = Vector3(c.control_points[i][0], c.control_points[i][1], c.control_points[i][2]);
        }
        Vector3 level1[3];
        Vector3 level2[2];

        const Vector3 r = casteljau_point(b, level1, level2, c.t);

        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE("level 1, point " + std::to_string(i));
            expect_vector_eq(level1[i], c.level1[i][0], c.level1[i][1], c.level1[i][2]);
        }
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE("level 2, point " + std::to_string(i));
            expect_vector_eq(level2[i], c.level2[i][0], c.level2[i][1], c.level2[i][2]);
        }
        expect_vector_eq(r, c.point[0], c.point[1], c.point[2]);
    }
}

TEST(CasteljauReport, NegativeZeroIsPrintedWithoutSign)
{
    char text[64];
    std::snprintf(text, sizeof text, "%0.4f|%0.4f", drop_zero_sign(-0.0),
                  drop_zero_sign(-0.9279999999999999));
    EXPECT_STREQ(text, "0.0000|-0.9280");
}

} // namespace
