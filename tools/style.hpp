#ifndef CURVES_TOOLS_STYLE_HPP
#define CURVES_TOOLS_STYLE_HPP

// Colours, strokes and small drawing helpers shared by the figures.

#include "svg.hpp"

#include <string>
#include <vector>

inline const std::string curve_colour = "#1f77b4";
inline const std::string polygon_colour = "#888888";
inline const std::string point_colour = "#d62728";
inline const std::string level1_colour = "#ff7f0e";
inline const std::string level2_colour = "#2ca02c";
inline const std::string data_colour = "#222222";

inline const Stroke curve_stroke = {curve_colour, 2.5, ""};
inline const Stroke polygon_stroke = {polygon_colour, 1.2, "6 4"};

// Points per sampled curve.
inline constexpr int samples = 200;

// "(x, y)" with the given number of digits after the decimal point, as the
// program's report writes them, without the sign of a zero.
std::string coordinates(double x, double y, int decimals);

// Where a label stands from its point: (dx, dy) pixels, and its anchor.
struct LabelPlace {
    double dx;
    double dy;
    Anchor anchor;
};

// The polygon, dashed, with each vertex marked and named by name_of(index),
// the name at places[index] from it, or above right where places is short.
void draw_control_polygon(Figure& figure, const std::vector<Point2>& polygon,
                          std::string (*name_of)(int), const std::vector<LabelPlace>& places = {});

// "b0", "b1", ...: the Bezier reports' names of the control points.
std::string bezier_name(int index);

// "d[0]", "d[1]", ...: the B-spline reports' names of the control points;
// likewise "p[0]", ... for the data points.
std::string control_point_name(int index);
std::string data_point_name(int index);

// The points (x[i], y[i]), i = 0 .. n-1.
std::vector<Point2> points_of(const double* x, const double* y, int n);

// The evaluated point of a figure: a red dot with a label at (dx, dy)
// pixels, joined to it by a leader line.
void mark_result(Figure& figure, Point2 p, const std::string& text, double dx, double dy,
                 Anchor anchor);

// (x, y) of the curve point that evaluate(u, rx, ry, rz) computes.
template <typename Evaluate> Point2 xy_at(Evaluate evaluate, double u)
{
    double rx = 0.0;
    double ry = 0.0;
    double rz = 0.0;
    evaluate(u, rx, ry, rz);
    return {rx, ry};
}

// Samples the cubic B-spline over [knots[3], knots[n]]. Every basis function
// vanishes at the last knot, where the clamped curve ends in its last
// control point, so that point closes the sampled curve.
template <typename Evaluate>
std::vector<Point2> sample_bspline(const double* knots, int n, const double* x, const double* y,
                                   Evaluate evaluate)
{
    std::vector<Point2> curve;
    curve.reserve(samples + 1);
    const double first = knots[3];
    const double last = knots[n];
    for (int i = 0; i < samples; ++i) {
        curve.push_back(xy_at(evaluate, first + (last - first) * i / samples));
    }
    curve.push_back({x[n - 1], y[n - 1]});
    return curve;
}

#endif
