#ifndef CURVES_BSPLINE_FIT_EXAMPLE_HPP
#define CURVES_BSPLINE_FIT_EXAMPLE_HPP

// The example that bspline_fit interpolates: the data points p[0] .. p[3],
// the vectors t[0] and t[1] of the end rows 3 (d[1] - d[0]) = t[0] and
// 3 (d[5] - d[4]) = t[1], and the parameter u* at which the new curve is
// evaluated.
namespace bspline_fit_example {

constexpr int point_count = 4;
constexpr int control_point_count = point_count + 2;
constexpr double points[point_count][3] = {
    {0.0, 0.0, 0.0},
    {1.0, 1.0, 0.0},
    {0.0, 2.0, 0.0},
    {4.0, 6.0, 0.0},
};
constexpr double start_tangent[3] = {1.0, 0.0, 0.0};
constexpr double end_tangent[3] = {1.0, 1.0, 0.0};
constexpr double parameter = 1.5;

} // namespace bspline_fit_example

#endif
