#include "bezier_casteljau/example.hpp"
#include "casteljau.hpp"

#include "report.hpp"
#include "same_double.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

void expect_vector_eq(const Vector3& actual, double x, double y, double z)
{
    EXPECT_SAME_DOUBLE(actual.x, x);
    EXPECT_SAME_DOUBLE(actual.y, y);
    EXPECT_SAME_DOUBLE(actual.z, z);
}

TEST(Vector3Operators, LeaveOperandsUnchanged)
{
    const Vector3 u(1.5, -2.0, 0.25);
    const Vector3 v(-4.0, 8.0, 3.0);

    expect_vector_eq(2.0 * u, 3.0, -4.0, 0.5);
    expect_vector_eq(u * 2.0, 3.0, -4.0, 0.5);
    expect_vector_eq(u + v, -2.5, 6.0, 3.25);
    expect_vector_eq(u, 1.5, -2.0, 0.25);
    expect_vector_eq(v, -4.0, 8.0, 3.0);
}

TEST(Vector3Operators, ScalarOnEitherSideGivesTheSameProduct)
{
    const Vector3 v(0.1, -1.0 / 3.0, 1e300);
    for (const double s : {0.4, 0.6, -0.0, 1e10, -7.25}) {
        const Vector3 left = s * v;
        const Vector3 right = v * s;
        EXPECT_SAME_DOUBLE(left.x, right.x) << s;
        EXPECT_SAME_DOUBLE(left.y, right.y) << s;
        EXPECT_SAME_DOUBLE(left.z, right.z) << s;
    }
}

TEST(Interpolate, WeightsTheFirstPointWithOneMinusT)
{
    const Vector3 a(2.0, 4.0, 0.0);
    const Vector3 b(5.0, -3.0, 0.0);
    expect_vector_eq(interpolate(a, b, 0.0), 2.0, 4.0, 0.0);
    expect_vector_eq(interpolate(a, b, 1.0), 5.0, -3.0, 0.0);
    // (1 - 0.4) * (2, 4, 0) + 0.4 * (5, -3, 0), both products rounded.
    expect_vector_eq(interpolate(a, b, 0.4), (1.0 - 0.4) * 2.0 + 0.4 * 5.0,
                     (1.0 - 0.4) * 4.0 + 0.4 * -3.0, 0.0);
    const Vector3 mid = interpolate(a, b, 0.4);
    EXPECT_NEAR(mid.x, 3.2, 1e-15);
    EXPECT_NEAR(mid.y, 1.2, 1e-15);
}

TEST(CasteljauPoint, LevelsAndPointAtPointFour)
{
    namespace example = bezier_casteljau_example;
    Vector3 b[example::control_point_count];
    for (int i = 0; i < example::control_point_count; ++i) {
        b[i] = Vector3(example::control_points[i][0], example::control_points[i][1],
                       example::control_points[i][2]);
    }
    Vector3 level1[3];
    Vector3 level2[2];

    const Vector3 r = casteljau_point(b, level1, level2, example::parameter);

    expect_vector_eq(level1[0], 0.8, 1.6, 0.0);
    expect_vector_eq(level1[1], 3.2, 1.1999999999999997, 0.0);
    expect_vector_eq(level1[2], 5.4, -1.4, 0.0);
    expect_vector_eq(level2[0], 1.7600000000000002, 1.44, 0.0);
    expect_vector_eq(level2[1], 4.08, 0.15999999999999992, 0.0);
    expect_vector_eq(r, 2.688, 0.9279999999999999, 0.0);
    EXPECT_FALSE(std::signbit(r.z));
}

TEST(CasteljauPrinting, ZeroIsWrittenWithoutSign)
{
    struct Case {
        double value;
        const char* printed;
    };
    const Case cases[] = {
        {-0.0, "0.0000"}, {0.0, "0.0000"}, {-1e-300, "-0.0000"}, {0.9279999999999999, "0.9280"}};
    for (const Case& c : cases) {
        char text[64];
        std::snprintf(text, sizeof text, "%0.4f", drop_zero_sign(c.value));
        EXPECT_EQ(std::string(text), c.printed) << c.value;
    }
}

} // namespace
