// Evaluates a cubic Bezier curve at t = 0.4 by repeated linear
// interpolation (de Casteljau) and prints the curve point.
#include "casteljau.hpp"

#include <cstdio>
#include <cstdlib>
#include <memory>

int main()
{
    write_stdout_in_binary_mode();

    const std::unique_ptr<Vector3[]> b(new Vector3[4]);
    const std::unique_ptr<Vector3[]> level1(new Vector3[3]);
    const std::unique_ptr<Vector3[]> level2(new Vector3[2]);

    b[0].x = 0.0;
    b[0].y = 0.0;
    b[0].z = 0.0;
    b[1].x = 2.0;
    b[1].y = 4.0;
    b[1].z = 0.0;
    b[2].x = 5.0;
    b[2].y = -3.0;
    b[2].z = 0.0;
    b[3].x = 6.0;
    b[3].y = 1.0;
    b[3].z = 0.0;
    const double t = 0.4;

    const Vector3 r = casteljau_point(b.get(), level1.get(), level2.get(), t);

    std::printf("%0.4f\t%0.4f\t%0.4f\n", drop_zero_sign(r.x), drop_zero_sign(r.y),
                drop_zero_sign(r.z));
    return report_written("bezier_casteljau") ? EXIT_SUCCESS : EXIT_FAILURE;
}
