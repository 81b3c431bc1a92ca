#ifndef CURVES_TOOLS_SVG_HPP
#define CURVES_TOOLS_SVG_HPP

#include <string>
#include <vector>

// A minimal SVG plot: a rectangle of the plane (the world) mapped onto a
// canvas, with axes, polylines, markers, labels, arrows and a legend. All
// coordinates passed in are world coordinates.

struct Point2 {
    double x;
    double y;
};

struct World {
    double x_min;
    double x_max;
    double y_min;
    double y_max;
};

struct Stroke {
    std::string colour;
    double width;
    std::string dash; // empty: solid
};

enum class Anchor { start, middle, end };

enum class Corner { top_left, top_right, bottom_left, bottom_right };

class Figure {
public:
    // A plot of width plot_width pixels. With equal_scale the plot height
    // follows from the world's aspect ratio; otherwise it is plot_height.
    Figure(std::string title, World world, double plot_width, bool equal_scale,
           double plot_height = 0.0);

    // Axes along the lower and left edges of the plot, with a tick and a
    // label at every multiple of the steps, and faint grid lines.
    void axes(double x_step, double y_step, const std::string& x_name, const std::string& y_name);

    void polyline(const std::vector<Point2>& points, const Stroke& stroke);
    void marker(Point2 p, double radius, const std::string& fill, const std::string& outline);
    // Text at (dx, dy) pixels from p, its first baseline there; each "\n"
    // begins a new line below.
    void label(Point2 p, const std::string& text, double dx, double dy, Anchor anchor,
               const std::string& colour = "#222");
    // A label set away from p by (dx, dy) pixels, with a thin leader line
    // from p to it.
    void callout(Point2 p, const std::string& text, double dx, double dy, Anchor anchor,
                 const std::string& colour);
    // A line from `from` to `to` with an arrowhead at `to`, moved sideways
    // by `shift` pixels (positive: to the right of its direction as seen on
    // the canvas), so that it can stand beside what lies along it.
    void arrow(Point2 from, Point2 to, const Stroke& stroke, double shift = 0.0);

    // Legend entries are drawn in the given corner of the plot when the
    // figure is written: a line sample or a dot, then the text.
    void legend_line(const std::string& text, const Stroke& stroke);
    void legend_dot(const std::string& text, const std::string& fill, const std::string& outline);
    void legend_corner(Corner corner) { legend_corner_ = corner; }

    std::string svg() const;

private:
    struct LegendEntry {
        std::string text;
        Stroke stroke;
        bool dot;
        std::string fill;
    };

    double px(double x) const;
    double py(double y) const;

    std::string title_;
    World world_;
    double scale_x_;
    double scale_y_;
    double plot_width_;
    double plot_height_;
    std::string body_;
    std::string grid_;
    std::vector<LegendEntry> legend_;
    Corner legend_corner_ = Corner::top_left;
};

// A printed number without the minus sign of a zero: "-0" becomes "0" and
// "-0.00" becomes "0.00", whether the value was -0 or a negative value
// that rounds to zero at the digits printed. Every figure prints its
// numbers through this.
std::string without_zero_sign(std::string number);

// v in general notation with at most six significant digits ("0.4", "1.5"),
// without the sign of a zero.
std::string general_number(double v);

// Escapes the characters that XML text may not contain literally.
std::string xml_escape(const std::string& text);

#endif
