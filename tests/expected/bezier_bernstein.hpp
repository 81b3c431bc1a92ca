// The expected doubles of tests/bezier_bernstein_test.cpp, written by
// `python3 tests/expected_doubles.py` from the formulas in the order the
// code writes them; do not edit by hand.
#ifndef CURVES_TESTS_EXPECTED_BEZIER_BERNSTEIN_HPP
#define CURVES_TESTS_EXPECTED_BEZIER_BERNSTEIN_HPP

namespace expected {

struct BernsteinCase {
    double t;
    double point[3];
};

// The example polygon at t = 0.4 (the report's point), at both ends, at
// t = 2 (outside [0, 1]), and along the curve.
inline const BernsteinCase bernstein_cases[] = {
    {0.4, {0x1.5810624dd2f1cp+1, 0x1.db22d0e56041ap-1, 0.0}},
    {0.0, {0.0, 0.0, 0.0}},
    {1.0, {6.0, 1.0, 0.0}},
    {2.0, {0.0, 68.0, 0.0}},
    {0.1, {0x1.410624dd2f1abp-1, 0.892, 0.0}},
    {0.2, {0x1.4bc6a7ef9db25p+0, 0x1.4189374bc6a81p+0, 0.0}},
    {0.3, {0x1.fd2f1a9fbe76ap+0, 0x1.395810624dd2dp+0, 0.0}},
    {0.7, {4.641, -0x1.cac083126e976p-3, 0.0}},
    {0.9, {0x1.6926e978d4fe0p+2, 0x1.ba5e353f7cee8p-4, 0.0}},
};

// A parameter whose cube, correctly rounded, differs from t * t * t
// rounded twice, and so does the point: {0x1.d90d3cff64cf9p-1, 0x1.1cfd9ba1b1960p+0, 0.0} from the latter.
inline const BernsteinCase bernstein_cube_case = {0.145, {0x1.d90d3cff64cf8p-1, 0x1.1cfd9ba1b1960p+0, 0.0}};
// The cube of that t, correctly rounded.
inline const double bernstein_cube_of_t = 0x1.8f96e158750c0p-9;

} // namespace expected

#endif
