#include "figures.hpp"
#include "style.hpp"

#include "bernstein.hpp"
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The control polygon shared by the two Bezier evaluators.
void bezier_polygon(Point3* b)
{
    b[0].set(0.0, 0.0, 0.0);
    b[1].set(2.0, 4.0, 0.0);
    b[2].set(5.0, -3.0, 0.0);
    b[3].set(6.0, 1.0, 0.0);
}

} // namespace

std::string bezier_bernstein_figure()
{
    Point3 b[4];
    bezier_polygon(b);

    Figure figure("Cubic Bézier curve from the Bernstein form", {-0.8, 7.2, -3.6, 4.6}, 480, true);
    figure.axes(1, 1, "x", "y");
    const std::vector<Point2> polygon = {
        {b[0].x, b[0].y}, {b[1].x, b[1].y}, {b[2].x, b[2].y}, {b[3].x, b[3].y}};
    std::vector<Point2> curve;
    for (int i = 0; i <= samples; ++i) {
        const Point3 r = bernstein_point(b, static_cast<double>(i) / samples);
        curve.push_back({r.x, r.y});
    }
    figure.polyline(curve, curve_stroke);
    draw_control_polygon(figure, polygon, "b");

    const Point3 r = bernstein_point(b, 0.4);
    mark_result(figure, {r.x, r.y}, "r(0.4) = " + coordinates(r.x, r.y), -20, 100, Anchor::end);

    figure.legend_corner(Corner::bottom_left);
    figure.legend_line("curve r(t), 0 ≤ t ≤ 1", curve_stroke);
    figure.legend_line("control polygon", polygon_stroke);
    figure.legend_dot("point at t = 0.4", point_colour, "white");
    return figure.svg();
}
