#ifndef CURVES_BSPLINE_EVAL_EXAMPLE_HPP
#define CURVES_BSPLINE_EVAL_EXAMPLE_HPP

// The example that bspline_eval evaluates: the control points d[0] .. d[5]
// of a clamped cubic B-spline, its knots u[0] .. u[9] and the parameter u*.
namespace bspline_eval_example {

constexpr int control_point_count = 6;
constexpr int order = 4;
constexpr int knot_count = control_point_count + order;
// The control points as parallel coordinate arrays: d[i] = (x[i], y[i], z[i]).
constexpr double control_x[control_point_count] = {0.0, 0.0, 2.0, 2.0, 4.0, 4.0};
constexpr double control_y[control_point_count] = {0.0, 2.0, 2.0, 0.0, 0.0, 2.0};
constexpr double control_z[control_point_count] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
constexpr double knots[knot_count] = {0.0, 0.0, 0.0, 0.0, 1.0, 2.0, 4.0, 4.0, 4.0, 4.0};
constexpr double parameter = 1.5;

} // namespace bspline_eval_example

#endif
