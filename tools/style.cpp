#include "style.hpp"

#include <cstdio>

std::string coordinates(double x, double y, int decimals)
{
    char x_text[32];
    char y_text[32];
    std::snprintf(x_text, sizeof x_text, "%.*f", decimals, x);
    std::snprintf(y_text, sizeof y_text, "%.*f", decimals, y);
    return "(" + without_zero_sign(x_text) + ", " + without_zero_sign(y_text) + ")";
}

void draw_control_polygon(Figure& figure, const std::vector<Point2>& polygon,
                          std::string (*name_of)(int), const std::vector<LabelPlace>& places)
{
    figure.polyline(polygon, polygon_stroke);
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const LabelPlace place = i < places.size() ? places[i] : LabelPlace{8, -8, Anchor::start};
        figure.marker(polygon[i], 4.0, "white", polygon_colour);
        figure.label(polygon[i], name_of(static_cast<int>(i)), place.dx, place.dy, place.anchor,
                     "#555");
    }
}

std::string bezier_name(int index)
{
    return "b" + std::to_string(index);
}

std::string control_point_name(int index)
{
    return "d[" + std::to_string(index) + "]";
}

std::string data_point_name(int index)
{
    return "p[" + std::to_string(index) + "]";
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
