#include "basis.hpp"
#include "bspline_eval/example.hpp"
#include "curve.hpp"

#include "report.hpp"
#include "same_double.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

namespace {

namespace example = bspline_eval_example;

// Clamped cubic knots with the interior knots 1 and 2.
const double* const example_knots = example::knots;

std::vector<double> basis_values(int k, double u, const double* knots, int knot_count)
{
    std::vector<double> values;
    for (int i = 0; i + k < knot_count; ++i) {
        values.push_back(bspline_basis(i, k, u, knots));
    }
    return values;
}

struct BasisCase {
    double u;
    int order;
    std::vector<double> values; // N(0, k, u), N(1, k, u), ...
};

TEST(BsplineBasis, ValuesOverTheExampleKnots)
{
    const std::vector<BasisCase> cases = {
        {1.5, 1, {0, 0, 0, 0, 1, 0, 0, 0, 0}},
        {1.5, 2, {0, 0, 0, 0.5, 0.5, 0, 0, 0}},
        {1.5, 3, {0, 0, 0.125, 0.7916666666666667, 0.08333333333333333, 0, 0}},
        {1.5, 4, {0, 0.03125, 0.5885416666666667, 0.3663194444444444, 0.013888888888888888, 0}},
        {0.5, 4, {0.125, 0.59375, 0.265625, 0.015625, 0, 0}},
        {0.0, 4, {1, 0, 0, 0, 0, 0}},
        // At a knot the interval to its right counts.
        {1.0, 1, {0, 0, 0, 0, 1, 0, 0, 0, 0}},
        {2.0, 1, {0, 0, 0, 0, 0, 1, 0, 0, 0}},
        // The last knot closes no interval, so everything vanishes there.
        {4.0, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {4.0, 4, {0, 0, 0, 0, 0, 0}},
        {-1.0, 4, {0, 0, 0, 0, 0, 0}},
        {5.0, 4, {0, 0, 0, 0, 0, 0}},
    };
    for (const BasisCase& c : cases) {
        EXPECT_SAME_DOUBLES(basis_values(c.order, c.u, example_knots, 10), c.values)
            << "u = " << c.u << ", order " << c.order;
    }
}

TEST(BsplineBasis, CubicValuesAtOnePointFiveSumToExactlyOne)
{
    double sum = 0.0;
    for (const double value : basis_values(4, 1.5, example_knots, 10)) {
        sum += value;
    }
    EXPECT_SAME_DOUBLE(sum, 1.0);
}

TEST(BsplineBasis, EmptyIntervalsGiveZeroEverywhere)
{
    for (double u = -1.0; u <= 5.0; u += 0.125) {
        for (const int i : {0, 1, 2, 6, 7, 8}) {
            EXPECT_SAME_DOUBLE(bspline_basis(i, 1, u, example_knots), 0.0)
                << "i = " << i << ", u = " << u;
        }
    }
}

// Over the whole parameter range the cubic functions are non-negative and
// form a partition of unity, for this and other clamped knot arrays.
TEST(BsplineBasis, CubicValuesPartitionUnity)
{
    const std::vector<std::vector<double>> knot_arrays = {
        {0, 0, 0, 0, 1, 2, 4, 4, 4, 4},       {0, 0, 0, 0, 1, 1, 1, 1},
        {0, 0, 0, 0, 1, 2, 3, 4, 5, 5, 5, 5}, {-2, -2, -2, -2, -1.7, 0.3, 0.31, 4.9, 4.9, 4.9, 4.9},
        {0, 0, 0, 0, 0.5, 0.5, 3, 3, 3, 3},
    };
    for (const std::vector<double>& knots : knot_arrays) {
        const int knot_count = static_cast<int>(knots.size());
        const double first = knots.front();
        const double last = knots.back();
        for (int step = 0; step < 400; ++step) {
            const double u = first + (last - first) * step / 400.0;
            double sum = 0.0;
            for (const double value : basis_values(4, u, knots.data(), knot_count)) {
                EXPECT_GE(value, 0.0) << "u = " << u;
                sum += value;
            }
            EXPECT_NEAR(sum, 1.0, 8 * std::numeric_limits<double>::epsilon()) << "u = " << u;
        }
    }
}

TEST(BsplineCurvePoint, ExampleCurveAtOnePointFive)
{
    double rx = -1.0;
    double ry = -1.0;
    double rz = -1.0;
    bspline_curve_point(example::control_x, example::control_y, example::control_z,
                        example::control_point_count, example::parameter, example_knots, rx, ry,
                        rz);
    EXPECT_SAME_DOUBLE(rx, 1.965277777777778);
    EXPECT_SAME_DOUBLE(ry, 1.2395833333333335);
    EXPECT_SAME_DOUBLE(rz, 0.0);
    EXPECT_FALSE(std::signbit(rz));
}

TEST(BsplinePrinting, ZeroIsWrittenWithoutSign)
{
    char text[64];
    std::snprintf(text, sizeof text, "%lf|%lf|%lf", drop_zero_sign(-0.0), drop_zero_sign(-1e-300),
                  drop_zero_sign(-1.5));
    EXPECT_STREQ(text, "0.000000|-0.000000|-1.500000");
}

} // namespace
