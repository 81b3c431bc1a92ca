#include "style.hpp"

#include <cstdio>

std::string coordinates(double x, double y)
{
    char text[64];
    std::snprintf(text, sizeof text, "(%.4g, %.4g)", x == 0.0 ? 0.0 : x, y == 0.0 ? 0.0 : y);
    return text;
}

void draw_control_polygon(Figure& figure, const std::vector<Point2>& polygon, const char* name)
{
    figure.polyline(polygon, polygon_stroke);
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        figure.marker(polygon[i], 4.0, "white", polygon_colour);
        figure.label(polygon[i], std::string(name) + std::to_string(i), 8, -8, Anchor::start,
                     "#555");
    }
}

std::vector<Point2> points_of(const double* x, const double* y, int n)
{
    std::vector<Point2> points;
    points.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        points.push_back({x[i], y[i]});
    }
    return points;
}

void mark_result(Figure& figure, Point2 p, const std::string& text, double dx, double dy,
                 Anchor anchor)
{
    figure.marker(p, 5.5, point_colour, "white");
    figure.callout(p, text, dx, dy, anchor, point_colour);
}
