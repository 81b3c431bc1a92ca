#include "figures.hpp"
#include "style.hpp"

#include "casteljau.hpp"
#include <cstdio>
#include <string>
#include <vector>

std::string bezier_casteljau_figure()
{
    const Vector3 b[4] = {{0.0, 0.0, 0.0}, {2.0, 4.0, 0.0}, {5.0, -3.0, 0.0}, {6.0, 1.0, 0.0}};
    Vector3 level1[3];
    Vector3 level2[2];
    const Vector3 r = casteljau_point(b, level1, level2, 0.4);

    Figure figure("de Casteljau construction at t = 0.4", {-0.8, 7.2, -3.6, 4.6}, 480, true);
    figure.axes(1, 1, "x", "y");

    std::vector<Point2> curve;
    for (int i = 0; i <= samples; ++i) {
        Vector3 l1[3];
        Vector3 l2[2];
        const Vector3 p = casteljau_point(b, l1, l2, static_cast<double>(i) / samples);
        curve.push_back({p.x, p.y});
    }
    figure.polyline(curve, curve_stroke);

    const std::vector<Point2> polygon = {
        {b[0].x, b[0].y}, {b[1].x, b[1].y}, {b[2].x, b[2].y}, {b[3].x, b[3].y}};
    draw_control_polygon(figure, polygon, "b");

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
    mark_result(figure, {r.x, r.y}, "r(0.4) = " + coordinates(r.x, r.y), -20, 100, Anchor::end);

    figure.legend_corner(Corner::bottom_left);
    figure.legend_line("curve r(t), 0 ≤ t ≤ 1", curve_stroke);
    figure.legend_line("control polygon", polygon_stroke);
    figure.legend_line("level 1 (3 points)", level1_stroke);
    figure.legend_line("level 2 (2 points)", level2_stroke);
    figure.legend_dot("point at t = 0.4", point_colour, "white");
    return figure.svg();
}
