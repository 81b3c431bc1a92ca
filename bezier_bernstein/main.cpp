// Evaluates a cubic Bezier curve at t = 0.4 from its Bernstein form and
// reports the control points, the parameter and the curve point.
#include "bernstein.hpp"

#include <cstdlib>
#include <iostream>

int main()
{
    write_stdout_in_binary_mode();

    Point3 b[4];
    b[0].set(0.0, 0.0, 0.0);
    b[1].set(2.0, 4.0, 0.0);
    b[2].set(5.0, -3.0, 0.0);
    b[3].set(6.0, 1.0, 0.0);
    const double t = 0.4;

    const Point3 r = bernstein_point(b, t);

    for (int i = 0; i < 4; ++i) {
        std::cout << "b" << i << " = ( " << drop_zero_sign(b[i].x) << " , "
                  << drop_zero_sign(b[i].y) << " , " << drop_zero_sign(b[i].z) << " )" << std::endl;
    }
    std::cout << std::endl;
    std::cout << "t = " << drop_zero_sign(t) << std::endl;
    std::cout << std::endl;
    std::cout << "r(" << drop_zero_sign(t) << ") = ( " << drop_zero_sign(r.x) << " , "
              << drop_zero_sign(r.y) << " , " << drop_zero_sign(r.z) << " )" << std::endl;
    std::cout << std::endl;
    return report_written("bezier_bernstein") ? EXIT_SUCCESS : EXIT_FAILURE;
}
