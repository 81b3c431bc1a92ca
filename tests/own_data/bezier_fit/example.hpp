#ifndef CURVES_BEZIER_FIT_EXAMPLE_HPP
#define CURVES_BEZIER_FIT_EXAMPLE_HPP

// Data of a user's own in place of bezier_fit's example: a system whose
// first pivot is 2 and whose second is exactly zero after the first step
// (row 1 is twice row 0 in its first two columns), with distinct non-zero
// entries elsewhere.
namespace bezier_fit_example {

constexpr int order = 4;
constexpr double parameters[order] = {0.0, 1.0 / 3.0, 2.0 / 3.0, 1.0};
constexpr double system[order][order + 1] = {
    {2.0, 1.5, -0.75, 3.25, 1.1},
    {4.0, 3.0, 2.5, -1.25, -0.7},
    {-1.5, 0.5, 5.0, 0.25, 2.3},
    {0.75, -2.0, 1.25, 6.5, -3.9},
};

} // namespace bezier_fit_example

#endif
