#ifndef CURVES_BEZIER_FIT_EXAMPLE_HPP
#define CURVES_BEZIER_FIT_EXAMPLE_HPP

// The example that bezier_fit solves, as an augmented matrix [A | b]: row i
// holds the cubic Bernstein polynomials B0 .. B3 at the i-th parameter
// t = 0, 1/3, 2/3, 1, then the x-coordinate of the data point there (those
// of the Bezier curve with the control x-coordinates 0, 2, 5, 6).
namespace bezier_fit_example {

constexpr int order = 4;
constexpr double parameters[order] = {0.0, 1.0 / 3.0, 2.0 / 3.0, 1.0};
constexpr double system[order][order + 1] = {
    {1.0, 0.0, 0.0, 0.0, 0.0},                                  // t = 0
    {8.0 / 27.0, 4.0 / 9.0, 2.0 / 9.0, 1.0 / 27.0, 20.0 / 9.0}, // t = 1/3
    {1.0 / 27.0, 2.0 / 9.0, 4.0 / 9.0, 8.0 / 27.0, 40.0 / 9.0}, // t = 2/3
    {0.0, 0.0, 0.0, 1.0, 6.0},                                  // t = 1
};

} // namespace bezier_fit_example

#endif
