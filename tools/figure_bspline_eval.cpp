#include "figures.hpp"
#include "style.hpp"

#include "bspline_eval/example.hpp"
#include "curve.hpp"

#include <string>
#include <vector>

std::vector<FigureFile> draw_figures()
{
    namespace example = bspline_eval_example;
    const int n = example::control_point_count;
    const double* const x = example::control_x;
    const double* const y = example::control_y;
    const double* const z = example::control_z;
    const double* const knots = example::knots;
    const auto evaluate = [&](double u, double& rx, double& ry, double& rz) {
        bspline_curve_point(x, y, z, n, u, knots, rx, ry, rz);
    };

    std::string title = "Cubic B-spline, knots";
    for (int i = 0; i < example::knot_count; ++i) {
        title += " " + general_number(knots[i]);
    }
    Figure figure(title, {-0.7, 4.7, -0.6, 3.6}, 480, true);
    figure.axes(1, 1, "x", "y");
    figure.polyline(sample_bspline(knots, n, x, y, evaluate), curve_stroke);

    draw_control_polygon(figure, points_of(x, y, n), control_point_name);

    // The curve at the interior knots u[4] and u[5], labelled on the free
    // side of the curve.
    const struct {
        int index;
        double dx;
        double dy;
        Anchor anchor;
    } knot_points[] = {{4, -8, 16, Anchor::end}, {5, 10, -4, Anchor::start}};
    for (const auto& k : knot_points) {
        const Point2 p = xy_at(evaluate, knots[k.index]);
        figure.marker(p, 4.0, curve_colour, "white");
        figure.label(p, "u[" + std::to_string(k.index) + "] = " + general_number(knots[k.index]),
                     k.dx, k.dy, k.anchor, curve_colour);
    }
    const double u = example::parameter;
    const Point2 r = xy_at(evaluate, u);
    mark_result(figure, r, "r(u*) =\n" + coordinates(r.x, r.y, 6), -14, -4, Anchor::end);

    figure.legend_corner(Corner::top_right);
    figure.legend_line("curve r(u), u[3] ≤ u ≤ u[6]", curve_stroke);
    figure.legend_line("control polygon d[0] … d[5]", polygon_stroke);
    figure.legend_dot("at the interior knots", curve_colour, "white");
    figure.legend_dot("point at u* = " + general_number(u), point_colour, "white");
    return {{"bspline_eval", figure.svg()}};
}
