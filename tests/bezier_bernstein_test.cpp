#include "bernstein.hpp"
#include "bezier_bernstein/example.hpp"

#include "expected/bezier_bernstein.hpp"
#include "report.hpp"
#include "same_double.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

namespace example = bezier_bernstein_example;

// The control polygon of the program's example.
class BernsteinExample : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < example::control_point_count; ++i) {
            b[i].set(example::control_points[i][0], example::control_points[i][1],
                     example::control_points[i][2]);
        }
    }

    Point3 b[example::control_point_count];
};

// The report's point at t = 0.4, both ends (b0 and b3), t = 2 outside [0, 1]
// (where x(t) = 6t + 3t^2 - 3t^3 is 0), and points along the curve. The last
// bits depend on the order in which the weights and the sum are formed.
TEST_F(BernsteinExample, PointsAreExact)
{
    for (const expected::BernsteinCase& c : expected::bernstein_cases) {
        const Point3 r = bernstein_point(b, c.t);
        EXPECT_SAME_DOUBLE(r.x, c.point[0]) << "t = " << c.t;
        EXPECT_SAME_DOUBLE(r.y, c.point[1]) << "t = " << c.t;
        EXPECT_SAME_DOUBLE(r.z, c.point[2]) << "t = " << c.t;
    }
}

// Each cube is one call of pow: at this t the correctly rounded cube gives
// another point than t * t * t rounded twice. The row needs a pow that
// rounds this cube correctly, which the probe checks.
TEST_F(BernsteinExample, CubeIsOneCallOfPow)
{
    const expected::BernsteinCase& c = expected::bernstein_cube_case;
    const volatile double t = c.t;
    const double platform_cube = std::pow(t, 3.0);
    if (platform_cube == (t * t) * t) {
        GTEST_SKIP() << "the platform's pow rounds the cube twice: pow(" << c.t
                     << ", 3) is t * t * t";
    }
    if (curves_test::double_bits(platform_cube) !=
        curves_test::double_bits(expected::bernstein_cube_of_t)) {
        GTEST_SKIP() << "the platform's pow does not round the cube of " << c.t
                     << " correctly: " << curves_test::describe_double(platform_cube);
    }
    const Point3 r = bernstein_point(b, c.t);
    EXPECT_SAME_DOUBLE(r.x, c.point[0]);
    EXPECT_SAME_DOUBLE(r.y, c.point[1]);
    EXPECT_SAME_DOUBLE(r.z, c.point[2]);
}

TEST(BernsteinReport, NegativeZeroIsWrittenWithoutSign)
{
    std::ostringstream out;
    out << drop_zero_sign(-0.0) << " " << drop_zero_sign(-3.0);
    EXPECT_EQ(out.str(), "0 -3");
}

} // namespace
