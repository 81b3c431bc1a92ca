#include "figures.hpp"
#include "style.hpp"

#include "bezier_casteljau/example.hpp"
#include "casteljau.hpp"

#include <string>
#include <vector>

std::vector<FigureFile> draw_figures()
{
    namespace example = bezier_casteljau_example;
    const int n = example::control_point_count;
    Vector3 b[n];
    std::vector<Point2> polygon;
    for (int i = 0; i < n; ++i) {
        b[i] = Vector3(example::control_points[i][0], example::control_points[i][1],
                       example::control_points[i][2]);
        polygon.push_back({b[i].x, b[i].y});
    }
    const double t = example::parameter;
    Vector3 level1[n - 1];
    Vector3 level2[n - 2];
    const Vector3 r = casteljau_point(b, level1, level2, t);

    Figure figure("de Casteljau construction at t = " + general_number(t), {-0.8, 7.2, -3.6, 4.6},
                  480, true);
    figure.axes(1, 1, "x", "y");

    std::vector<Point2> curve;
    for (int i = 0; i <= samples; ++i) {
        Vector3 l1[n - 1];
        Vector3 l2[n - 2];
        const Vector3 p = casteljau_point(b, l1, l2, static_cast<double>(i) / samples);
        curve.push_back({p.x, p.y});
    }
    figure.polyline(curve, curve_stroke);
    // b0 left of its vertex: the curve leaves it up and to the right.
    draw_control_polygon(figure, polygon, bezier_name, {{-8, 4, Anchor::end}});

    const Stroke level1_stroke = {level1_colour, 1.6, ""};
    const Stroke level2_stroke = {level2_colour, 1.6, ""};
    figure.polyline(
        {{level1[0].x, level1[0].y}, {level1[1].x, level1[1].y}, {level1[2].x, level1[2].y}},
        level1_stroke);
    figure.polyline({{level2[0].x, level2[0].y}, {level2[1].x, level2[1].y}}, level2_stroke);
    for (const Vector3& p : level1) {
        figure.marker({p.x, p.y}, 4.0, level1_colour, "white");
    }
    for (const Vector3& p : level2) {
        figure.marker({p.x, p.y}, 4.0, level2_colour, "white");
    }
    mark_result(figure, {r.x, r.y}, "r(" + general_number(t) + ") = " + coordinates(r.x, r.y, 4),
                -20, 100, Anchor::end);

    figure.legend_corner(Corner::bottom_left);
    figure.legend_line("curve r(t), 0 ≤ t ≤ 1", curve_stroke);
    figure.legend_line("control polygon b0 … b3", polygon_stroke);
    figure.legend_line("level 1 (3 points)", level1_stroke);
    figure.legend_line("level 2 (2 points)", level2_stroke);
    figure.legend_dot("point at t = " + general_number(t), point_colour, "white");
    return {{"bezier_casteljau", figure.svg()}};
}
