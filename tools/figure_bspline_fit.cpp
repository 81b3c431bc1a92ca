#include "figures.hpp"
#include "style.hpp"

#include "interpolate.hpp"
#include <cstdio>
#include <string>
#include <vector>

std::string bspline_fit_figure()
{
    const int n = 6;
    const double points[4][2] = {{0, 0}, {1, 1}, {0, 2}, {4, 6}};
    const double start_tangent[2] = {1, 0};
    const double end_tangent[2] = {1, 1};
    double vx[6] = {start_tangent[0], 0, 1, 0, 4, end_tangent[0]};
    double vy[6] = {start_tangent[1], 0, 1, 2, 6, end_tangent[1]};
    double vz[6] = {0, 0, 0, 0, 0, 0};
    double knots[10];
    double dx[6];
    double dy[6];
    double dz[6];
    interpolate_bspline(vx, vy, vz, n, knots, dx, dy, dz);
    const auto evaluate = [&](double u, double& rx, double& ry, double& rz) {
        evaluate_bspline(dx, dy, dz, n, u, knots, rx, ry, rz);
    };

    Figure figure("Cubic B-spline through four points with end tangents", {-2.6, 5.8, -0.8, 7.6},
                  480, true);
    figure.axes(1, 1, "x", "y");
    figure.polyline(sample_bspline(knots, n, dx, dy, evaluate), curve_stroke);

    const std::vector<Point2> polygon = points_of(dx, dy, n);
    figure.polyline(polygon, polygon_stroke);
    for (int i = 0; i < n; ++i) {
        figure.marker(polygon[static_cast<std::size_t>(i)], 4.0, "white", polygon_colour);
    }
    // Labels placed clear of the curve and the data labels.
    const double label_offsets[6][2] = {{-10, 16}, {8, 16}, {10, 4}, {-10, -8}, {10, 14}, {10, 16}};
    const Anchor label_anchors[6] = {Anchor::end, Anchor::start, Anchor::start,
                                     Anchor::end, Anchor::start, Anchor::start};
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        figure.label(polygon[k], "d" + std::to_string(i), label_offsets[i][0], label_offsets[i][1],
                     label_anchors[i], "#555");
    }

    const std::string tangent_colour = "#9467bd";
    figure.arrow({points[0][0], points[0][1]},
                 {points[0][0] + start_tangent[0], points[0][1] + start_tangent[1]},
                 tangent_colour);
    figure.arrow({points[3][0], points[3][1]},
                 {points[3][0] + end_tangent[0], points[3][1] + end_tangent[1]}, tangent_colour);
    figure.label({points[0][0] + start_tangent[0], points[0][1]}, "t0", 4, 16, Anchor::start,
                 tangent_colour);
    figure.label({points[3][0] + end_tangent[0], points[3][1] + end_tangent[1]}, "t1", 6, 4,
                 Anchor::start, tangent_colour);

    const double data_dx[4] = {-10, 10, -10, -10};
    const Anchor data_anchor[4] = {Anchor::end, Anchor::start, Anchor::end, Anchor::end};
    for (int i = 0; i < 4; ++i) {
        const Point2 p = {points[i][0], points[i][1]};
        figure.marker(p, 5.0, data_colour, "white");
        figure.label(p, "p" + std::to_string(i), data_dx[i], -8, data_anchor[i], data_colour);
    }

    const Point2 r = xy_at(evaluate, 1.5);
    mark_result(figure, r, "r(1.5) = " + coordinates(r.x, r.y), 45, -33, Anchor::start);

    figure.legend_corner(Corner::top_left);
    figure.legend_line("interpolating curve", curve_stroke);
    figure.legend_line("computed control polygon", polygon_stroke);
    figure.legend_dot("data points", data_colour, "white");
    figure.legend_line("end tangents", {tangent_colour, 2.0, ""});
    figure.legend_dot("point at u* = 1.5", point_colour, "white");
    return figure.svg();
}
