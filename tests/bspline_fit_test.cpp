#include "bspline_fit/example.hpp"
#include "interpolate.hpp"
#include "knots.hpp"
#include "tridiagonal.hpp"

#include "report.hpp"
#include "same_double.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

struct Point {
    double x;
    double y;
    double z;
};

// Value arrays in the order start tangent, data points, end tangent.
struct ValueArrays {
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> z;

    ValueArrays(const std::vector<Point>& points, Point start, Point end)
    {
        add(start);
        for (const Point& p : points) {
            add(p);
        }
        add(end);
    }

    int last_index() const { return static_cast<int>(x.size()) - 1; }

private:
    void add(const Point& p)
    {
        x.push_back(p.x);
        y.push_back(p.y);
        z.push_back(p.z);
    }
};

std::vector<double> knots_of(const std::vector<Point>& points, Point start = {0, 0, 0},
                             Point end = {0, 0, 0})
{
    ValueArrays v(points, start, end);
    std::vector<double> knots(static_cast<std::size_t>(v.last_index() + 5));
    build_knots(v.x.data(), v.y.data(), v.z.data(), v.last_index(), knots.data());
    return knots;
}

namespace example = bspline_fit_example;

Point point_of(const double (&coordinates)[3])
{
    return {coordinates[0], coordinates[1], coordinates[2]};
}

std::vector<Point> example_points_of()
{
    std::vector<Point> points;
    for (const auto& p : example::points) {
        points.push_back(point_of(p));
    }
    return points;
}

const std::vector<Point> example_points = example_points_of();
const Point example_start = point_of(example::start_tangent);
const Point example_end = point_of(example::end_tangent);

// ---------------------------------------------------------------------------
// Knots

TEST(PointDistance, IsTheEuclideanDistance)
{
    EXPECT_SAME_DOUBLE(point_distance(1, 2, 3, 4, 6, 15), 13.0);
    EXPECT_SAME_DOUBLE(point_distance(4, 6, 15, 1, 2, 3), 13.0);
    EXPECT_SAME_DOUBLE(point_distance(-1, -1, -1, -1, -1, -1), 0.0);
}

TEST(BuildKnots, FollowTheSquareRootOfTheChordRatios)
{
    struct Case {
        const char* name;
        std::vector<Point> points;
        std::vector<double> knots;
    };
    const std::vector<Case> cases = {
        {"example", example_points, {0, 0, 0, 0, 1, 2, 4, 4, 4, 4}},
        {"two points", {{0, 0, 0}, {5, -1, 2}}, {0, 0, 0, 0, 1, 1, 1, 1}},
        {"equal chords", {{0, 0, 0}, {3, 4, 0}, {3, 4, 5}}, {0, 0, 0, 0, 1, 2, 2, 2, 2}},
        // Chords 1, 4, 16, 64: intervals 1, 2, 4, 8.
        {"chords growing by four",
         {{0, 0, 0}, {1, 0, 0}, {1, 4, 0}, {1, 4, 16}, {65, 4, 16}},
         {0, 0, 0, 0, 1, 3, 7, 15, 15, 15, 15}},
    };
    for (const Case& c : cases) {
        EXPECT_SAME_DOUBLES(knots_of(c.points), c.knots) << c.name;
    }
}

TEST(BuildKnots, TangentsHaveNoInfluence)
{
    const std::vector<double> knots = knots_of(example_points, example_start, example_end);
    EXPECT_SAME_DOUBLES(knots_of(example_points, {-7, 1e9, 3}, {0.5, NAN, -2}), knots);
}

TEST(BuildKnots, OffsetAndScaleChangeOnlyRounding)
{
    const std::vector<Point> points = {
        {0.2, 1, -3}, {1.5, 0.1, 2}, {3, 3, 3}, {2, 7, 0.5}, {9, 8, 7}};
    const std::vector<double> knots = knots_of(points);
    for (const double scale : {1.0, 3.7, 1e-3, 250.0}) {
        for (const Point offset : {Point{0, 0, 0}, Point{0.1, -7.3, 2.9}, Point{12, 30, -5}}) {
            std::vector<Point> moved;
            moved.reserve(points.size());
            for (const Point& p : points) {
                moved.push_back(
                    {(p.x + offset.x) * scale, (p.y + offset.y) * scale, (p.z + offset.z) * scale});
            }
            const std::vector<double> moved_knots = knots_of(moved);
            ASSERT_EQ(moved_knots.size(), knots.size());
            for (std::size_t i = 0; i < knots.size(); ++i) {
                EXPECT_NEAR(moved_knots[i], knots[i], 1e-12 * knots.back())
                    << "scale " << scale << ", knot " << i;
            }
        }
    }
}

// ---------------------------------------------------------------------------
// The tridiagonal system of the example

class ExampleSystem : public ::testing::Test {
protected:
    static constexpr int m = 5;
    const double knots[10] = {0, 0, 0, 0, 1, 2, 4, 4, 4, 4};
    ValueArrays values{example_points, example_start, example_end};
    double lower[m + 1] = {};
    double diag[m + 1] = {};
    double upper[m + 1] = {};
    double pivot[m + 1] = {};
    double mult[m + 1] = {};

    void SetUp() override
    {
        setup_tridiagonal(knots, m, lower, diag, upper);
        factor_tridiagonal(lower, diag, upper, m, pivot, mult);
    }

    std::vector<double> solve(std::vector<double>& coordinate_values)
    {
        std::vector<double> result(m + 1, 99.0);
        solve_tridiagonal(pivot, mult, upper, m, coordinate_values.data(), result.data());
        return result;
    }
};

// Within a few units in the last place of the exact fractions.
void expect_near_fractions(const double* actual, const std::vector<double>& expected,
                           const char* what)
{
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_DOUBLE_EQ(actual[i], expected[i]) << what << "[" << i << "]";
    }
}

TEST_F(ExampleSystem, DiagonalsPivotsAndMultipliers)
{
    expect_near_fractions(lower + 1, {-3, 1.0 / 4, 1.0 / 3, 0, 0}, "lower");
    expect_near_fractions(diag, {1, 3, 5.0 / 8, 5.0 / 9, -3, 1}, "diag");
    expect_near_fractions(upper, {0, 0, 1.0 / 8, 1.0 / 9, 3}, "upper");
    expect_near_fractions(pivot, {1, 3, 5.0 / 8, 22.0 / 45, -3, 1}, "pivot");
    expect_near_fractions(mult + 1, {-3, 1.0 / 12, 8.0 / 15, 0, 0}, "mult");
    // 0 divided by the negative pivot before it.
    EXPECT_TRUE(std::signbit(mult[5]));
}

TEST_F(ExampleSystem, ControlPointsPerCoordinate)
{
    const std::vector<double> dx = solve(values.x);
    const std::vector<double> dy = solve(values.y);
    const std::vector<double> dz = solve(values.z);
    expect_near_fractions(dx.data(), {0, 1.0 / 3, 11.0 / 6, -11.0 / 6, 11.0 / 3, 4}, "dx");
    expect_near_fractions(dy.data(), {0, 0, 83.0 / 66, 113.0 / 66, 17.0 / 3, 6}, "dy");
    for (int i = 0; i <= m; ++i) {
        // d[4].z is -0: (+0 - 3 * +0) / -3, over the negative pivot of its row.
        EXPECT_SAME_DOUBLE(dz[static_cast<std::size_t>(i)], i == m - 1 ? -0.0 : 0.0)
            << "dz[" << i << "]";
    }
}

TEST_F(ExampleSystem, SolveRestoresTheValueOrder)
{
    const ValueArrays before = values;
    solve(values.x);
    solve(values.y);
    solve(values.z);
    EXPECT_SAME_DOUBLES(values.x, before.x);
    EXPECT_SAME_DOUBLES(values.y, before.y);
    EXPECT_SAME_DOUBLES(values.z, before.z);
}

// Interior rows over uneven knots; the last bits follow the order in which
// each coefficient is formed. These doubles come from that order, evaluated
// by `python3 tests/expected_doubles.py`, which prints them. The three
// coefficients of a row are basis values at one knot, so they add up to 1.
TEST(SetupTridiagonal, InteriorRowsOverUnevenKnots)
{
    const int m = 6;
    const double knots[11] = {0,    0,    0,    0,   1, 2.414213562373095, 4.146264369941973,
                              5.25, 5.25, 5.25, 5.25};
    double lower[m + 1];
    double diag[m + 1];
    double upper[m + 1];
    setup_tridiagonal(knots, m, lower, diag, upper);

    const double expected[3][3] = {
        {0.34314575050761975, 0.5569538269877506, 0.09990042250462965},
        {0.2299688708949091, 0.620460660777664, 0.1495704683274269},
        {0.10108056797767925, 0.5258632746971292, 0.3730561573251915},
    };
    for (int i = 2; i <= m - 2; ++i) {
        EXPECT_SAME_DOUBLE(lower[i], expected[i - 2][0]) << "row " << i;
        EXPECT_SAME_DOUBLE(diag[i], expected[i - 2][1]) << "row " << i;
        EXPECT_SAME_DOUBLE(upper[i], expected[i - 2][2]) << "row " << i;
        EXPECT_NEAR(lower[i] + diag[i] + upper[i], 1.0, 1e-15) << "row " << i;
    }
}

// ---------------------------------------------------------------------------
// Every stage over uneven data: chords whose ratios are not squares, so that
// the knots, the factorisation, the control points and the curve point all
// round, and hold the order of their operations. The expected doubles come
// from that order, evaluated by `python3 tests/expected_doubles.py`, which
// prints them.

struct UnevenCase {
    const char* name;
    std::vector<Point> points;
    Point start;
    Point end;
    std::vector<double> chords; // point_distance(p[k+1], p[k])
    std::vector<double> knots;
    std::vector<double> pivot; // pivot[0..m]
    std::vector<double> mult;  // mult[1..m]
    std::vector<double> dx;
    std::vector<double> dy;
    std::vector<double> dz;
    double u;
    Point r;
};

const std::vector<UnevenCase> uneven_cases = {
    {"uneven four",
     {{-3.8, -4.3, -0.8}, {0.1, 2.9, -1.6}, {1.2, 0.6, 3.1}, {4.2, 3.7, 2.9}},
     {1.3, 0.9, -0.4},
     {0.6, -1.7, 0.25},
     {0x1.0746ce3f9ea9ap+3, 0x1.56349f12b98efp+2, 0x1.14635cad423f2p+2},
     {0, 0, 0, 0, 1, 0x1.ce60a4b977f90p+0, 0x1.43ecbf86e809cp+1, 0x1.43ecbf86e809cp+1,
      0x1.43ecbf86e809cp+1, 0x1.43ecbf86e809cp+1},
     {1, 3, 0x1.29fbe809daed9p-1, 0x1.12846f7713413p-1, -3, 1},
     {-3, 0x1.10002e630f15dp-4, 0x1.dcd669f707298p-3, 0, -0.0},
     {-0x1.e666666666666p+1, -0x1.aeeeeeeeeeeedp+1, 0x1.62fa0c86fd93fp+0, -0x1.53ebdfbd6b2c7p-3,
      0x1.0000000000001p+2, 0x1.0cccccccccccdp+2},
     {-0x1.1333333333333p+2, -0x1.fffffffffffffp+1, 0x1.d755c7fcf624fp+2, -0x1.58cab11a038cfp+1,
      0x1.1111111111111p+2, 0x1.d99999999999ap+1},
     {-0x1.999999999999ap-1, -0x1.ddddddddddddfp-1, -0x1.12504b98ecf0fp+2, 0x1.3c1293f4f23a1p+2,
      0x1.6888888888888p+1, 0x1.7333333333333p+1},
     1.3,
     {0x1.ff7aaefb7b65cp-2, 0x1.2503953052f7ep+1, 0x1.4bc01d0f9bd22p-4}},
    {"uneven five",
     {{-0.7, 2.7, 1.5}, {0.8, -4.0, 1.8}, {2.5, -3.8, -3.2}, {3.9, -0.4, 3.0}, {-4.4, 4.0, 0.9}},
     {1.3, 0.9, -0.4},
     {0.6, -1.7, 0.25},
     {0x1.b7d58ae424d1ep+2, 0x1.523b8a8a32ac0p+2, 0x1.cd5541212a31dp+2, 0x1.34083ea8d6414p+3},
     {0, 0, 0, 0, 1, 0x1.e07e431c25ea0p+0, 0x1.73566b3418f50p+1, 0x1.0569b01a9fa9fp+2,
      0x1.0569b01a9fa9fp+2, 0x1.0569b01a9fa9fp+2, 0x1.0569b01a9fa9fp+2},
     {1, 3, 0x1.3234e3a8d7bc9p-1, 0x1.3d9540d83c033p-1, 0x1.123bcd00491dep-1, -3, 1},
     {-3, 0x1.2a098bdd7ffb3p-4, 0x1.45a0faac62296p-2, 0x1.5390ed127c2d0p-2, 0, -0.0},
     {-0x1.6666666666666p-1, -0x1.111111111110fp-2, 0x1.abd8f51be92b4p-1, 0x1.f3a84a0af9a7dp+0,
      0x1.f00df110fd8f6p+2, -0x1.2666666666667p+2, -0x1.199999999999ap+2},
     {0x1.599999999999ap+1, 0x1.8000000000001p+1, -0x1.ad63c8710a4f0p+2, -0x1.bfb461205f864p+1,
      -0x1.253fdcadd8d32p+0, 0x1.2444444444444p+2, 4},
     {0x1.8000000000000p+0, 0x1.5ddddddddddddp+0, 0x1.34962cf5581b2p+2, -0x1.e1995f2f0eed4p+2,
      0x1.e32f13ebfa5c6p+2, 0x1.a222222222223p-1, 0x1.ccccccccccccdp-1},
     2.5,
     {0x1.1c197b64c9438p+2, -0x1.00181f5aa31e8p+1, 0x1.60bf0a5088340p-2}},
};

TEST(UnevenData, EveryStageIsExact)
{
    for (const UnevenCase& c : uneven_cases) {
        SCOPED_TRACE(c.name);
        ValueArrays values(c.points, c.start, c.end);
        const int m = values.last_index();
        const std::size_t size = c.points.size() + 2;

        std::vector<double> chords;
        for (std::size_t k = 0; k + 1 < c.points.size(); ++k) {
            const Point& ahead = c.points[k + 1];
            const Point& behind = c.points[k];
            chords.push_back(
                point_distance(ahead.x, ahead.y, ahead.z, behind.x, behind.y, behind.z));
        }
        EXPECT_SAME_DOUBLES(chords, c.chords);

        std::vector<double> knots(size + 4);
        std::vector<double> dx(size);
        std::vector<double> dy(size);
        std::vector<double> dz(size);
        interpolate_bspline(values.x.data(), values.y.data(), values.z.data(), m + 1, knots.data(),
                            dx.data(), dy.data(), dz.data());
        EXPECT_SAME_DOUBLES(knots, c.knots);
        EXPECT_SAME_DOUBLES(dx, c.dx);
        EXPECT_SAME_DOUBLES(dy, c.dy);
        EXPECT_SAME_DOUBLES(dz, c.dz);

        std::vector<double> lower(size);
        std::vector<double> diag(size);
        std::vector<double> upper(size);
        std::vector<double> pivot(size);
        std::vector<double> mult(size);
        setup_tridiagonal(knots.data(), m, lower.data(), diag.data(), upper.data());
        factor_tridiagonal(lower.data(), diag.data(), upper.data(), m, pivot.data(), mult.data());
        EXPECT_SAME_DOUBLES(pivot, c.pivot);
        EXPECT_SAME_DOUBLES(std::vector<double>(mult.begin() + 1, mult.end()), c.mult);

        double rx = 0.0;
        double ry = 0.0;
        double rz = 0.0;
        bspline_curve_point(dx.data(), dy.data(), dz.data(), m + 1, c.u, knots.data(), rx, ry, rz);
        EXPECT_SAME_DOUBLE(rx, c.r.x);
        EXPECT_SAME_DOUBLE(ry, c.r.y);
        EXPECT_SAME_DOUBLE(rz, c.r.z);
    }
}

// ---------------------------------------------------------------------------
// The whole interpolation on further data

struct Interpolation {
    const char* name;
    std::vector<Point> points;
    Point start;
    Point end;
};

TEST(InterpolateBspline, CurvePassesThroughTheDataWithTheGivenEndTangents)
{
    const std::vector<Interpolation> cases = {
        {"two points", {{0, 0, 0}, {3, 1, 2}}, {1, 2, 0}, {0, 1, -1}},
        {"three points", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {1, 0, 0}, {0, 1, 0}},
        {"example", example_points, example_start, example_end},
        {"uneven five",
         {{0, 0, 0}, {0.5, 2, 1}, {3, 2.5, -1}, {3.2, 2.4, -0.9}, {10, -4, 3}},
         {2, 0, 1},
         {-1, -1, 0.5}},
        {"large six",
         {{1000, 0, 0},
          {2000, 500, 10},
          {2500, 2500, 20},
          {1000, 4000, 0},
          {0, 3000, -50},
          {-200, 0, 0}},
         {800, 100, 0},
         {0, -900, 30}},
        // Points (cos a, sin a, 0.3 a) of a helix at a = 0, 0.4, 1.1, 1.3, 2.5,
        // 3.9, 4 and 5.5, written out once (Python's repr of math.cos(a),
        // math.sin(a) and 0.3 * a), so that the data are the same on every
        // platform.
        {"helix eight",
         {{1.0, 0.0, 0.0},
          {0.9210609940028851, 0.3894183423086505, 0.12},
          {0.4535961214255773, 0.8912073600614354, 0.33},
          {0.26749882862458735, 0.963558185417193, 0.39},
          {-0.8011436155469337, 0.5984721441039565, 0.75},
          {-0.7259323042001402, -0.6877661591839738, 1.17},
          {-0.6536436208636119, -0.7568024953079282, 1.2},
          {0.70866977429126, -0.7055403255703919, 1.65}},
         {0, 1, 0.3},
         {0.7, 0.7, 0.3}},
    };
    for (const Interpolation& c : cases) {
        SCOPED_TRACE(c.name);
        ValueArrays values(c.points, c.start, c.end);
        const ValueArrays before = values;
        const int n = values.last_index() + 1;
        const int m = n - 1;
        std::vector<double> knots(static_cast<std::size_t>(n + 4));
        std::vector<double> dx(static_cast<std::size_t>(n));
        std::vector<double> dy(static_cast<std::size_t>(n));
        std::vector<double> dz(static_cast<std::size_t>(n));

        interpolate_bspline(values.x.data(), values.y.data(), values.z.data(), n, knots.data(),
                            dx.data(), dy.data(), dz.data());

        EXPECT_SAME_DOUBLES(values.x, before.x);
        EXPECT_SAME_DOUBLES(values.y, before.y);
        EXPECT_SAME_DOUBLES(values.z, before.z);
        EXPECT_SAME_DOUBLES(knots_of(c.points), knots);

        double size = 1.0;
        for (const Point& p : c.points) {
            size = std::max({size, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
        }
        const double tolerance = 1e-12 * size;

        // The end points exactly; the last one lies at the last knot, where
        // every basis function vanishes, so it is checked on d[m].
        EXPECT_SAME_DOUBLE(dx[0], c.points.front().x);
        EXPECT_SAME_DOUBLE(dy[0], c.points.front().y);
        EXPECT_SAME_DOUBLE(dz[0], c.points.front().z);
        const auto last = static_cast<std::size_t>(m);
        EXPECT_SAME_DOUBLE(dx[last], c.points.back().x);
        EXPECT_SAME_DOUBLE(dy[last], c.points.back().y);
        EXPECT_SAME_DOUBLE(dz[last], c.points.back().z);

        for (std::size_t k = 0; k + 1 < c.points.size(); ++k) {
            double r[3];
            bspline_curve_point(dx.data(), dy.data(), dz.data(), n, knots[3 + k], knots.data(),
                                r[0], r[1], r[2]);
            EXPECT_NEAR(r[0], c.points[k].x, tolerance) << "point " << k;
            EXPECT_NEAR(r[1], c.points[k].y, tolerance) << "point " << k;
            EXPECT_NEAR(r[2], c.points[k].z, tolerance) << "point " << k;
        }

        EXPECT_NEAR(3 * (dx[1] - dx[0]), c.start.x, tolerance);
        EXPECT_NEAR(3 * (dy[1] - dy[0]), c.start.y, tolerance);
        EXPECT_NEAR(3 * (dz[1] - dz[0]), c.start.z, tolerance);
        EXPECT_NEAR(3 * (dx[last] - dx[last - 1]), c.end.x, tolerance);
        EXPECT_NEAR(3 * (dy[last] - dy[last - 1]), c.end.y, tolerance);
        EXPECT_NEAR(3 * (dz[last] - dz[last - 1]), c.end.z, tolerance);
    }
}

TEST(InterpolateBspline, ExampleCurvePointAtOnePointFive)
{
    ValueArrays values(example_points, example_start, example_end);
    double knots[10];
    double dx[6];
    double dy[6];
    double dz[6];
    interpolate_bspline(values.x.data(), values.y.data(), values.z.data(), 6, knots, dx, dy, dz);
    EXPECT_SAME_DOUBLES(std::vector<double>(knots, knots + 10),
                        (std::vector<double>{0, 0, 0, 0, 1, 2, 4, 4, 4, 4}));

    double rx = 0;
    double ry = 0;
    double rz = 0;
    bspline_curve_point(dx, dy, dz, 6, 1.5, knots, rx, ry, rz);
    EXPECT_DOUBLE_EQ(rx, 15.0 / 32);
    EXPECT_DOUBLE_EQ(ry, 509.0 / 352);
    EXPECT_SAME_DOUBLE(rz, 0.0);
}

// The end rows 3 (d[1] - d[0]) = t[0] and 3 (d[5] - d[4]) = t[1] carry no
// knot interval: the curve's derivative at an end is the given vector
// divided by the knot interval there, t[0] / 1 at u = 0 and t[1] / 2 at
// u = 4. Measured by one-sided differences of second order; at u = 4 every
// basis function vanishes, so the curve's end point there is d[5].
TEST(InterpolateBspline, EndDerivativesAreTheEndVectorsOverTheEndIntervals)
{
    ValueArrays values(example_points, example_start, example_end);
    const int n = example::control_point_count;
    double knots[n + 4];
    double d[3][n];
    interpolate_bspline(values.x.data(), values.y.data(), values.z.data(), n, knots, d[0], d[1],
                        d[2]);
    const auto point_at = [&](double u) {
        std::vector<double> r(3);
        if (u == knots[n]) {
            return std::vector<double>{d[0][n - 1], d[1][n - 1], d[2][n - 1]};
        }
        bspline_curve_point(d[0], d[1], d[2], n, u, knots, r[0], r[1], r[2]);
        return r;
    };
    const double start = knots[3];
    const double end = knots[n];
    const double first_interval = knots[4] - knots[3];
    const double last_interval = knots[n] - knots[n - 1];
    ASSERT_EQ(first_interval, 1.0);
    ASSERT_EQ(last_interval, 2.0);

    const double h = 1e-4;
    for (int c = 0; c < 3; ++c) {
        const auto k = static_cast<std::size_t>(c);
        const double at_start =
            (-3 * point_at(start)[k] + 4 * point_at(start + h)[k] - point_at(start + 2 * h)[k]) /
            (2 * h);
        const double at_end =
            (3 * point_at(end)[k] - 4 * point_at(end - h)[k] + point_at(end - 2 * h)[k]) / (2 * h);
        EXPECT_NEAR(at_start, example::start_tangent[c] / first_interval, 1e-6)
            << "coordinate " << c;
        EXPECT_NEAR(at_end, example::end_tangent[c] / last_interval, 1e-6) << "coordinate " << c;
    }
}

TEST(BsplineFitReport, NegativeZeroIsPrintedWithoutSign)
{
    char text[64];
    std::snprintf(text, sizeof text, "%lf|%lf", drop_zero_sign(-0.0), drop_zero_sign(-1.833333333));
    EXPECT_STREQ(text, "0.000000|-1.833333");
}

} // namespace
