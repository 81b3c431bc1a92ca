#include "basis.hpp"
#include "bspline_eval/example.hpp"
#include "curve.hpp"

#include "expected/bspline_eval.hpp"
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

// Basis values over the example's knots and over uneven, non-dyadic knots,
// where every knot difference and every weight rounds, so that the values
// hold the order of the recursion's operations. Their expected doubles come
// from that order, evaluated by tests/expected_doubles.py
// (tests/expected/bspline_eval.hpp).
TEST(BsplineBasis, ValuesAreExact)
{
    for (const expected::BasisCase& c : expected::basis_cases) {
        const std::vector<double> values(c.values, c.values + (c.knot_count - c.order));
        EXPECT_SAME_DOUBLES(basis_values(c.order, c.u, c.knots, c.knot_count), values)
            << "u = " << c.u << ", order " << c.order << ", knots " << c.knots[4] << ", ...";
    }
}

TEST(BsplineBasis, ExpectedExampleKnotsAreTheExample)
{
    for (int i = 0; i < example::knot_count; ++i) {
        EXPECT_SAME_DOUBLE(expected::example_knots[i], example::knots[i]) << "knot " << i;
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
// in the order of the index; the example at u*, and the uneven control
// points over the uneven knots, where the products and the sums round.
TEST(BsplineCurvePoint, PointsAreExact)
{
    double r[3] = {-1.0, -1.0, -1.0};
    bspline_curve_point(example::control_x, example::control_y, example::control_z,
                        example::control_point_count, example::parameter, example::knots, r[0],
                        r[1], r[2]);
    for (int c = 0; c < 3; ++c) {
        EXPECT_SAME_DOUBLE(r[c], expected::example_point[c]) << "the example, coordinate " << c;
    }
    for (const expected::UnevenPoint& p : expected::uneven_points) {
        bspline_curve_point(expected::uneven_x, expected::uneven_y, expected::uneven_z, 7, p.u,
                            expected::uneven_knots, r[0], r[1], r[2]);
        for (int c = 0; c < 3; ++c) {
            EXPECT_SAME_DOUBLE(r[c], p.point[c]) << "u = " << p.u << ", coordinate " << c;
        }
    }
}

TEST(BsplineReport, NegativeZeroIsPrintedWithoutSign)
{
    char text[64];
    std::snprintf(text, sizeof text, "%lf|%lf", drop_zero_sign(-0.0), drop_zero_sign(-1.5));
    EXPECT_STREQ(text, "0.000000|-1.500000");
}

} // namespace
