#include "figures.hpp"
#include "style.hpp"

#include "bspline_fit/example.hpp"
#include "interpolate.hpp"

#include <string>
#include <vector>

std::vector<FigureFile> draw_figures()
{
    namespace example = bspline_fit_example;
    const int point_count = example::point_count;
    const int n = example::control_point_count;
    // Per coordinate: start tangent, the data points, end tangent.
    double values[3][n];
    for (int c = 0; c < 3; ++c) {
        values[c][0] = example::start_tangent[c];
        for (int i = 0; i < point_count; ++i) {
            values[c][i + 1] = example::points[i][c];
        }
        values[c][n - 1] = example::end_tangent[c];
    }
    double knots[n + 4];
    double dx[n];
    double dy[n];
    double dz[n];
    interpolate_bspline(values[0], values[1], values[2], n, knots, dx, dy, dz);
    const auto evaluate = [&](double u, double& rx, double& ry, double& rz) {
        bspline_curve_point(dx, dy, dz, n, u, knots, rx, ry, rz);
    };

    Figure figure("Cubic B-spline through p[0] … p[3] with end conditions", {-2.6, 5.8, -0.8, 7.6},
                  480, true);
    figure.axes(1, 1, "x", "y");
    figure.polyline(sample_bspline(knots, n, dx, dy, evaluate), curve_stroke);

    const std::vector<Point2> polygon = points_of(dx, dy, n);
    const std::vector<Point2> data = points_of(values[0] + 1, values[1] + 1, point_count);
    figure.polyline(polygon, polygon_stroke);

    // The end rows 3 (d[1] - d[0]) = t[0] and 3 (d[m] - d[m-1]) = t[1] carry
    // no knot interval, so the curve's derivative at each end is the given
    // vector divided by the end's knot interval. The derivative at the start
    // runs along the polygon's first leg, through d[1], so it is drawn just
    // below it; the given t[1] is drawn dashed beside the derivative at the
    // end.
    const std::string tangent_colour = "#9467bd";
    const Stroke derivative_stroke = {tangent_colour, 2.0, ""};
    const Stroke given_stroke = {tangent_colour, 1.4, "5 3"};
    const double first_interval = knots[4] - knots[3];
    const double last_interval = knots[n] - knots[n - 1];
    const Point2 start = data.front();
    const Point2 end = data.back();
    const Point2 start_derivative = {example::start_tangent[0] / first_interval,
                                     example::start_tangent[1] / first_interval};
    const Point2 end_derivative = {example::end_tangent[0] / last_interval,
                                   example::end_tangent[1] / last_interval};
    const Point2 start_tip = {start.x + start_derivative.x, start.y + start_derivative.y};
    const Point2 end_tip = {end.x + end_derivative.x, end.y + end_derivative.y};
    const Point2 given_tip = {end.x + example::end_tangent[0], end.y + example::end_tangent[1]};
    figure.arrow(start, start_tip, derivative_stroke, 9);
    figure.arrow(end, end_tip, derivative_stroke);
    figure.arrow(end, given_tip, given_stroke, 9);
    figure.label(start_tip,
                 "r′(" + general_number(knots[3]) + ") = t[0] / " + general_number(first_interval),
                 -4, 26, Anchor::start, tangent_colour);
    figure.label(end_tip,
                 "r′(" + general_number(knots[n]) + ") = t[1] / " + general_number(last_interval),
                 -10, -6, Anchor::end, tangent_colour);
    figure.label(given_tip, "t[1]", 10, 10, Anchor::start, tangent_colour);

    // Control points as rings, data points as dots inside them where the two
    // coincide (d[0] = p[0], d[m] = p[last]), each point named once.
    for (const Point2& d : polygon) {
        figure.marker(d, 7.0, "white", polygon_colour);
    }
    for (const Point2& p : data) {
        figure.marker(p, 4.5, data_colour, "white");
    }
    // The interior control points d[1] .. d[4]; the end ones are named with
    // the data points they coincide with.
    const LabelPlace interior_labels[] = {{16, 2, Anchor::start},
                                          {12, 4, Anchor::start},
                                          {-10, -8, Anchor::end},
                                          {10, 16, Anchor::start}};
    for (int i = 1; i < n - 1; ++i) {
        const LabelPlace& place = interior_labels[i - 1];
        figure.label(polygon[static_cast<std::size_t>(i)], control_point_name(i), place.dx,
                     place.dy, place.anchor, "#555");
    }
    figure.label(start, "p[0] = d[0]", -12, -6, Anchor::end, data_colour);
    figure.label(data[1], data_point_name(1), 8, -6, Anchor::start, data_colour);
    figure.label(data[2], data_point_name(2), -12, -6, Anchor::end, data_colour);
    figure.label(end, "p[3] = d[5]", -12, -8, Anchor::end, data_colour);

    const double u = example::parameter;
    const Point2 r = xy_at(evaluate, u);
    mark_result(figure, r, "r(u*) = " + coordinates(r.x, r.y, 6), 45, -33, Anchor::start);

    figure.legend_corner(Corner::top_left);
    figure.legend_line("interpolating curve r(u)", curve_stroke);
    figure.legend_line("control polygon", polygon_stroke);
    figure.legend_dot("control points d[0] … d[5]", "white", polygon_colour);
    figure.legend_dot("data points p[0] … p[3]", data_colour, "white");
    figure.legend_line("derivative r′ at the ends", derivative_stroke);
    figure.legend_line("t[1] as given", given_stroke);
    figure.legend_dot("point at u* = " + general_number(u), point_colour, "white");
    return {{"bspline_fit", figure.svg()}};
}
