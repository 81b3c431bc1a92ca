#ifndef CURVES_BSPLINE_EVAL_EXAMPLE_HPP
#define CURVES_BSPLINE_EVAL_EXAMPLE_HPP

// Data of a user's own in place of bspline_eval's example, every constant
// finite and the knots clamped and not decreasing, whose first interval is
// the least subnormal, 5e-324: at u* = 0.5, inside the domain, the weight
// (u* - u[3]) / 5e-324 = 2^1073 overflows to infinity, times N(3, 1, u*) = 0
// it is not a number, and so is every coordinate of the point.
namespace bspline_eval_example {

constexpr int control_point_count = 6;
constexpr int order = 4;
constexpr int knot_count = control_point_count + order;
constexpr double control_x[control_point_count] = {0.35, 1.75, 2.9, -1.25, 3.6, 0.8};
constexpr double control_y[control_point_count] = {-0.6, 2.45, 1.1, 3.3, -2.2, 0.45};
constexpr double control_z[control_point_count] = {1.2, -0.3, 0.65, 2.5, -1.4, 0.15};
constexpr double knots[knot_count] = {0.0, 0.0, 0.0, 0.0, 5e-324, 1.0, 2.0, 2.0, 2.0, 2.0};
constexpr double parameter = 0.5;

} // namespace bspline_eval_example

#endif
