#include "figures.hpp"
#include "style.hpp"

#include "matrix.hpp"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

std::string bezier_fit_figure()
{
    const double system[4][5] = {
        {1.0, 0.0, 0.0, 0.0, 0.0},
        {8.0 / 27.0, 4.0 / 9.0, 2.0 / 9.0, 1.0 / 27.0, 20.0 / 9.0},
        {1.0 / 27.0, 2.0 / 9.0, 4.0 / 9.0, 8.0 / 27.0, 40.0 / 9.0},
        {0.0, 0.0, 0.0, 1.0, 6.0},
    };
    Matrix a(4, 4);
    Vector x(4);
    for (std::int32_t i = 0; i < 4; ++i) {
        for (std::int32_t j = 0; j < 4; ++j) {
            a.rows[i][j] = system[i][j];
        }
        x.data[i] = system[i][4];
    }
    if (!a.forward_eliminate(x, 4, 0)) {
        return {};
    }
    a.back_substitute(x);

    // The solved control values are those of a Bezier function of t; its
    // control points stand at t = 0, 1/3, 2/3, 1.
    const auto x_of_t = [&x](double t) {
        const double s = 1.0 - t;
        return s * s * s * x.data[0] + 3.0 * t * s * s * x.data[1] + 3.0 * t * t * s * x.data[2] +
               t * t * t * x.data[3];
    };

    Figure figure("Bézier interpolation of x(t) at t = 0, 1/3, 2/3, 1", {-0.06, 1.06, -0.6, 6.8},
                  480, false, 300);
    figure.axes(0.2, 1, "t", "x");

    std::vector<Point2> curve;
    for (int i = 0; i <= samples; ++i) {
        const double t = static_cast<double>(i) / samples;
        curve.push_back({t, x_of_t(t)});
    }
    figure.polyline(curve, curve_stroke);

    std::vector<Point2> polygon;
    polygon.reserve(4);
    for (int j = 0; j < 4; ++j) {
        polygon.push_back({j / 3.0, x.data[j]});
    }
    figure.polyline(polygon, polygon_stroke);
    for (int j = 0; j < 4; ++j) {
        figure.marker(polygon[static_cast<std::size_t>(j)], 4.0, "white", polygon_colour);
        char text[32];
        std::snprintf(text, sizeof text, "x%d = %g", j, x.data[j]);
        // x2 stands left of its vertex, clear of the polygon's rising edge.
        const bool left = j >= 2;
        figure.label(polygon[static_cast<std::size_t>(j)], text, left ? -10 : 10, j == 0 ? -8 : -6,
                     left ? Anchor::end : Anchor::start, "#555");
    }
    for (int i = 0; i < 4; ++i) {
        figure.marker({i / 3.0, system[i][4]}, 5.0, data_colour, "white");
    }

    figure.legend_corner(Corner::bottom_right);
    figure.legend_line("x(t) of the solved curve", curve_stroke);
    figure.legend_line("solved control values", polygon_stroke);
    figure.legend_dot("data x(0), x(1/3), x(2/3), x(1)", data_colour, "white");
    return figure.svg();
}
