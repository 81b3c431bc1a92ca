#ifndef CURVES_BEZIER_BERNSTEIN_EXAMPLE_HPP
#define CURVES_BEZIER_BERNSTEIN_EXAMPLE_HPP

// The example that bezier_bernstein evaluates: the control points b0 .. b3
// of a cubic Bezier curve and the parameter, the double nearest 0.4.
namespace bezier_bernstein_example {

constexpr int control_point_count = 4;
constexpr double control_points[control_point_count][3] = {
    {0.0, 0.0, 0.0},
    {2.0, 4.0, 0.0},
    {5.0, -3.0, 0.0},
    {6.0, 1.0, 0.0},
};
constexpr double parameter = 0.4;

} // namespace bezier_bernstein_example

#endif
