#include "figures.hpp"
#include "style.hpp"

#include "curve.hpp"
#include <cstdio>
#include <string>
#include <vector>

std::string bspline_eval_figure()
{
    const int n = 6;
    const double x[6] = {0, 0, 2, 2, 4, 4};
    const double y[6] = {0, 2, 2, 0, 0, 2};
    const double z[6] = {0, 0, 0, 0, 0, 0};
    const double knots[10] = {0, 0, 0, 0, 1, 2, 4, 4, 4, 4};
    const auto evaluate = [&](double u, double& rx, double& ry, double& rz) {
        bspline_curve_point(x, y, z, n, u, knots, rx, ry, rz);
    };

    Figure figure("Cubic B-spline, knots 0 0 0 0 1 2 4 4 4 4", {-0.7, 4.7, -0.6, 3.6}, 480, true);
    figure.axes(1, 1, "x", "y");
    figure.polyline(sample_bspline(knots, n, x, y, evaluate), curve_stroke);

    draw_control_polygon(figure, points_of(x, y, n), "d");

    // The labels of the knot points sit on the free side of the curve.
    const struct {
        double u;
        double dx;
        double dy;
        Anchor anchor;
    } knot_points[] = {{1.0, -8, 16, Anchor::end}, {2.0, 10, -4, Anchor::start}};
    for (const auto& k : knot_points) {
        const Point2 p = xy_at(evaluate, k.u);
        figure.marker(p, 4.0, curve_colour, "white");
        figure.label(p, "u = " + std::to_string(static_cast<int>(k.u)), k.dx, k.dy, k.anchor,
                     curve_colour);
    }
    const Point2 r = xy_at(evaluate, 1.5);
    mark_result(figure, r, "r(1.5) = " + coordinates(r.x, r.y), 22, -14, Anchor::start);

    figure.legend_corner(Corner::top_right);
    figure.legend_line("curve, 0 ≤ u ≤ 4", curve_stroke);
    figure.legend_line("control polygon", polygon_stroke);
    figure.legend_dot("at the interior knots", curve_colour, "white");
    figure.legend_dot("point at u* = 1.5", point_colour, "white");
    return figure.svg();
}
