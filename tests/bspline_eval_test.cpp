#include "basis.hpp"
#include "bspline_eval/example.hpp"
#include "curve.hpp"

#include "report.hpp"
#include "same_double.hpp"

#include <gtest/gtest.h>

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

// Clamped cubic knots with uneven, non-dyadic interior knots: every knot
// difference and every weight rounds, so the basis values hold the order of
// the recursion's operations. Their expected doubles come from that order,
// evaluated by `python3 tests/expected_doubles.py`, which prints them.
const std::vector<double> uneven_knots = {0.2, 0.2, 0.2, 0.2, 0.9, 2.3, 2.6, 3.7, 3.7, 3.7, 3.7};

struct BasisCase {
    const double* knots;
    int knot_count;
    double u;
    int order;
    std::vector<double> values; // N(0, k, u), N(1, k, u), ...
};

TEST(BsplineBasis, ValuesAreExact)
{
    const double* const uneven = uneven_knots.data();
    const std::vector<BasisCase> cases = {
        {example_knots, 10, 1.5, 1, {0, 0, 0, 0, 1, 0, 0, 0, 0}},
        {example_knots, 10, 1.5, 2, {0, 0, 0, 0.5, 0.5, 0, 0, 0}},
        {example_knots, 10, 1.5, 3, {0, 0, 0.125, 0.7916666666666667, 0.08333333333333333, 0, 0}},
        {example_knots,
         10,
         1.5,
         4,
         {0, 0.03125, 0.5885416666666667, 0.3663194444444444, 0.013888888888888888, 0}},
        {example_knots, 10, 0.5, 4, {0.125, 0.59375, 0.265625, 0.015625, 0, 0}},
        {example_knots, 10, 0.0, 4, {1, 0, 0, 0, 0, 0}},
        // At a knot the interval to its right counts.
        {example_knots, 10, 1.0, 1, {0, 0, 0, 0, 1, 0, 0, 0, 0}},
        {example_knots, 10, 2.0, 1, {0, 0, 0, 0, 0, 1, 0, 0, 0}},
        // The last knot closes no interval, so everything vanishes there.
        {example_knots, 10, 4.0, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {example_knots, 10, 4.0, 4, {0, 0, 0, 0, 0, 0}},
        {example_knots, 10, -1.0, 4, {0, 0, 0, 0, 0, 0}},
        {example_knots, 10, 5.0, 4, {0, 0, 0, 0, 0, 0}},
        // Uneven knots, one parameter in each of the four spans.
        {uneven,
         11,
         0.45,
         4,
         {0x1.100bf112a8ad4p-2, 0x1.41095ef3f9b2ap-1, 0x1.a5614667fe02ap-4, 0x1.223fdad91b48ap-8, 0,
          0, 0}},
        {uneven,
         11,
         1.3,
         4,
         {0, 0x1.4bb6b0f81f2e4p-3, 0x1.ff2894cd869f6p-2, 0x1.51267bd1267bep-2, 0x1.3ab2dca869b82p-7,
          0, 0}},
        {uneven,
         11,
         2.45,
         4,
         {0, 0, 0x1.6969696969685p-9, 0x1.c6d682eb68cbep-2, 0x1.183b01895f93ep-1,
          0x1.7829cbc14e607p-8, 0}},
        {uneven,
         11,
         3.1,
         4,
         {0, 0, 0, 0x1.9a5c2418b2953p-5, 0x1.b1ad033d028c4p-2, 0x1.badc62e677620p-2,
          0x1.80ac5565befd7p-4}},
    };
    for (const BasisCase& c : cases) {
        EXPECT_SAME_DOUBLES(basis_values(c.order, c.u, c.knots, c.knot_count), c.values)
            << "u = " << c.u << ", order " << c.order << ", knots " << c.knots[4] << ", ...";
    }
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

// The curve point: the control points weighted by the basis values, added
// in the order of the index. Over the uneven knots the control points are
// not small integers either, so the products and the sums round.
TEST(BsplineCurvePoint, PointsAreExact)
{
    const double uneven_x[] = {0.3, -1.1, 2.7, 0.9, 3.3, -0.4, 1.6};
    const double uneven_y[] = {1.2, 0.5, -0.8, 2.2, 1.7, 0.35, -1.3};
    const double uneven_z[] = {0.05, 0.6, 1.15, -0.7, 0.25, 0.9, -0.15};
    struct Case {
        const double* x;
        const double* y;
        const double* z;
        int n;
        const double* knots;
        double u;
        double point[3];
    };
    const Case cases[] = {
        {example::control_x,
         example::control_y,
         example::control_z,
         example::control_point_count,
         example_knots,
         example::parameter,
         {1.965277777777778, 1.2395833333333335, 0.0}},
        {uneven_x,
         uneven_y,
         uneven_z,
         7,
         uneven_knots.data(),
         0.45,
         {-0x1.5027465f80177p-2, 0x1.1e98d20a83ec4p-1, 0x1.0268c1529d002p-1}},
        {uneven_x,
         uneven_y,
         uneven_z,
         7,
         uneven_knots.data(),
         1.3,
         {0x1.7f64be0e69f7bp+0, 0x1.b0735fb849940p-2, 0x1.c5ccbc10e6db6p-2}},
        {uneven_x,
         uneven_y,
         uneven_z,
         7,
         uneven_knots.data(),
         2.45,
         {0x1.1b04bb9704bbap+1, 0x1.e84e6dc697925p+0, -0x1.53780a537809dp-3}},
        {uneven_x,
         uneven_y,
         uneven_z,
         7,
         uneven_knots.data(),
         3.1,
         {0x1.6b81525627e2ap+0, 0x1.b80a4b2573c6ep-1, 0x1.c8a979dbe54b2p-2}},
    };
    for (const Case& c : cases) {
        double rx = -1.0;
        double ry = -1.0;
        double rz = -1.0;
        bspline_curve_point(c.x, c.y, c.z, c.n, c.u, c.knots, rx, ry, rz);
        EXPECT_SAME_DOUBLE(rx, c.point[0]) << "u = " << c.u;
        EXPECT_SAME_DOUBLE(ry, c.point[1]) << "u = " << c.u;
        EXPECT_SAME_DOUBLE(rz, c.point[2]) << "u = " << c.u;
    }
}

TEST(BsplineReport, NegativeZeroIsPrintedWithoutSign)
{
    char text[64];
    std::snprintf(text, sizeof text, "%lf|%lf", drop_zero_sign(-0.0), drop_zero_sign(-1.5));
    EXPECT_STREQ(text, "0.000000|-1.500000");
}

} // namespace
