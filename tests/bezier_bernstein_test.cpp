#include "bernstein.hpp"
#include "bezier_bernstein/example.hpp"

#include "report.hpp"
#include "same_double.hpp"

#include <gtest/gtest.h>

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

TEST_F(BernsteinExample, PointAtPointFourIsExact)
{
    const Point3 r = bernstein_point(b, example::parameter);
    EXPECT_SAME_DOUBLE(r.x, 2.6880000000000006);
    EXPECT_SAME_DOUBLE(r.y, 0.9280000000000002);
    EXPECT_SAME_DOUBLE(r.z, 0.0);
}

// The last bits depend on the order in which the weights and the sum are
// formed. These doubles come from that order, evaluated by
// `python3 tests/expected_doubles.py`, which prints them.
TEST_F(BernsteinExample, PointsAlongTheCurveAreExact)
{
    struct Case {
        double t;
        double x;
        double y;
    };
    const Case cases[] = {
        {0.1, 0.6270000000000001, 0.892},
        {0.2, 1.2960000000000005, 1.2560000000000004},
        {0.3, 1.9889999999999994, 1.2239999999999995},
        {0.7, 4.641, -0.22399999999999992},
        {0.9, 5.643000000000001, 0.10800000000000021},
    };
    for (const Case& c : cases) {
        const Point3 r = bernstein_point(b, c.t);
        EXPECT_SAME_DOUBLE(r.x, c.x) << "t = " << c.t;
        EXPECT_SAME_DOUBLE(r.y, c.y) << "t = " << c.t;
        EXPECT_SAME_DOUBLE(r.z, 0.0) << "t = " << c.t;
    }
}

TEST_F(BernsteinExample, EndsOfTheCurveAreTheEndControlPoints)
{
    const Point3 start = bernstein_point(b, 0.0);
    EXPECT_SAME_DOUBLE(start.x, b[0].x);
    EXPECT_SAME_DOUBLE(start.y, b[0].y);
    EXPECT_SAME_DOUBLE(start.z, b[0].z);

    const Point3 end = bernstein_point(b, 1.0);
    EXPECT_SAME_DOUBLE(end.x, b[3].x);
    EXPECT_SAME_DOUBLE(end.y, b[3].y);
    EXPECT_SAME_DOUBLE(end.z, b[3].z);
}

TEST_F(BernsteinExample, ParameterOutsideTheUnitIntervalExtrapolates)
{
    // The cubic through the polygon, x(t) = 6t + 3t^2 - 3t^3, at t = 2.
    const Point3 r = bernstein_point(b, 2.0);
    EXPECT_SAME_DOUBLE(r.x, 0.0);
}

TEST(BernsteinReport, NegativeZeroIsWrittenWithoutSign)
{
    std::ostringstream out;
    out << drop_zero_sign(-0.0) << " " << drop_zero_sign(-3.0);
    EXPECT_EQ(out.str(), "0 -3");
}

} // namespace
