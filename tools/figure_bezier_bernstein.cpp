#include "figures.hpp"
#include "style.hpp"

#include "bernstein.hpp"
#include "bezier_bernstein/example.hpp"

#include <string>
#include <vector>

std::vector<FigureFile> draw_figures()
{
    namespace example = bezier_bernstein_example;
    const int n = example::control_point_count;
    Point3 b[n];
    std::vector<Point2> polygon;
    for (int i = 0; i < n; ++i) {
        b[i].set(example::control_points[i][0], example::control_points[i][1],
                 example::control_points[i][2]);
        polygon.push_back({b[i].x, b[i].y});
    }

    Figure figure("Cubic Bézier curve from the Bernstein form", {-0.8, 7.2, -3.6, 4.6}, 480, true);
    figure.axes(1, 1, "x", "y");
    std::vector<Point2> curve;
    for (int i = 0; i <= samples; ++i) {
        const Point3 r = bernstein_point(b, static_cast<double>(i) / samples);
        curve.push_back({r.x, r.y});
    }
    figure.polyline(curve, curve_stroke);
    // b0 left of its vertex: the curve leaves it up and to the right.
    draw_control_polygon(figure, polygon, bezier_name, {{-8, 4, Anchor::end}});

    const double t = example::parameter;
    const Point3 r = bernstein_point(b, t);
    mark_result(figure, {r.x, r.y}, "r(" + general_number(t) + ") = " + coordinates(r.x, r.y, 3),
                -20, 100, Anchor::end);

    figure.legend_corner(Corner::bottom_left);
    figure.legend_line("curve r(t), 0 ≤ t ≤ 1", curve_stroke);
    figure.legend_line("control polygon b0 … b3", polygon_stroke);
    figure.legend_dot("point at t = " + general_number(t), point_colour, "white");
    return {{"bezier_bernstein", figure.svg()}};
}
