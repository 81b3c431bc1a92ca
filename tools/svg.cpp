#include "svg.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

constexpr double margin_left = 56.0;
constexpr double margin_right = 20.0;
constexpr double margin_top = 40.0;
constexpr double margin_bottom = 46.0;

// The number of characters of UTF-8 text: the bytes that begin one.
std::size_t characters(const std::string& text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
}

// A coordinate for the SVG text, to two decimals and never "-0.00".
std::string num(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return without_zero_sign(text);
}

std::string stroke_attributes(const Stroke& stroke)
{
    std::string a = " fill=\"none\" stroke=\"" + stroke.colour + "\" stroke-width=\"" +
                    num(stroke.width) + "\" stroke-linejoin=\"round\"";
    if (!stroke.dash.empty()) {
        a += " stroke-dasharray=\"" + stroke.dash + "\"";
    }
    return a;
}

const char* anchor_name(Anchor anchor)
{
    switch (anchor) {
    case Anchor::start:
        return "start";
    case Anchor::middle:
        return "middle";
    case Anchor::end:
        return "end";
    }
    return "start";
}

} // namespace

std::string without_zero_sign(std::string number)
{
    if (number.size() > 1 && number[0] == '-' &&
        number.find_first_of("123456789") == std::string::npos) {
        number.erase(0, 1);
    }
    return number;
}

std::string general_number(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return without_zero_sign(text);
}

std::string xml_escape(const std::string& text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

Figure::Figure(std::string title, World world, double plot_width, bool equal_scale,
               double plot_height)
    : title_(std::move(title)), world_(world), scale_x_(plot_width / (world.x_max - world.x_min)),
      scale_y_(0.0), plot_width_(plot_width), plot_height_(plot_height)
{
    if (equal_scale) {
        scale_y_ = scale_x_;
        plot_height_ = scale_y_ * (world.y_max - world.y_min);
    } else {
        scale_y_ = plot_height_ / (world.y_max - world.y_min);
    }
}

double Figure::px(double x) const
{
    return margin_left + (x - world_.x_min) * scale_x_;
}

double Figure::py(double y) const
{
    return margin_top + (world_.y_max - y) * scale_y_;
}

void Figure::axes(double x_step, double y_step, const std::string& x_name,
                  const std::string& y_name)
{
    const double left = px(world_.x_min);
    const double right = px(world_.x_max);
    const double top = py(world_.y_max);
    const double bottom = py(world_.y_min);

    // Ticks at whole multiples of the steps, so that the one at 0 is exactly 0.
    for (double k = std::ceil(world_.x_min / x_step - 1e-9); k * x_step <= world_.x_max + 1e-9;
         k += 1.0) {
        const double x = k * x_step;
        grid_ += "<line x1=\"" + num(px(x)) + "\" y1=\"" + num(top) + "\" x2=\"" + num(px(x)) +
                 "\" y2=\"" + num(bottom) + "\" stroke=\"#eee\"/>\n";
        grid_ += "<line x1=\"" + num(px(x)) + "\" y1=\"" + num(bottom) + "\" x2=\"" + num(px(x)) +
                 "\" y2=\"" + num(bottom + 5) + "\" stroke=\"#444\"/>\n";
        grid_ += "<text x=\"" + num(px(x)) + "\" y=\"" + num(bottom + 18) +
                 "\" text-anchor=\"middle\">" + general_number(x) + "</text>\n";
    }
    for (double k = std::ceil(world_.y_min / y_step - 1e-9); k * y_step <= world_.y_max + 1e-9;
         k += 1.0) {
        const double y = k * y_step;
        grid_ += "<line x1=\"" + num(left) + "\" y1=\"" + num(py(y)) + "\" x2=\"" + num(right) +
                 "\" y2=\"" + num(py(y)) + "\" stroke=\"#eee\"/>\n";
        grid_ += "<line x1=\"" + num(left - 5) + "\" y1=\"" + num(py(y)) + "\" x2=\"" + num(left) +
                 "\" y2=\"" + num(py(y)) + "\" stroke=\"#444\"/>\n";
        grid_ += "<text x=\"" + num(left - 8) + "\" y=\"" + num(py(y) + 4) +
                 "\" text-anchor=\"end\">" + general_number(y) + "</text>\n";
    }
    grid_ += "<rect x=\"" + num(left) + "\" y=\"" + num(top) + "\" width=\"" + num(right - left) +
             "\" height=\"" + num(bottom - top) + "\" fill=\"none\" stroke=\"#444\"/>\n";
    grid_ += "<text x=\"" + num((left + right) / 2) + "\" y=\"" + num(bottom + 36) +
             "\" text-anchor=\"middle\" font-style=\"italic\">" + xml_escape(x_name) + "</text>\n";
    grid_ += "<text x=\"" + num(left - 40) + "\" y=\"" + num((top + bottom) / 2) +
             "\" text-anchor=\"middle\" font-style=\"italic\" transform=\"rotate(-90 " +
             num(left - 40) + " " + num((top + bottom) / 2) + ")\">" + xml_escape(y_name) +
             "</text>\n";
}

void Figure::polyline(const std::vector<Point2>& points, const Stroke& stroke)
{
    body_ += "<polyline points=\"";
    for (std::size_t i = 0; i < points.size(); ++i) {
        body_ += (i == 0 ? "" : " ") + num(px(points[i].x)) + "," + num(py(points[i].y));
    }
    body_ += "\"" + stroke_attributes(stroke) + "/>\n";
}

void Figure::marker(Point2 p, double radius, const std::string& fill, const std::string& outline)
{
    body_ += "<circle cx=\"" + num(px(p.x)) + "\" cy=\"" + num(py(p.y)) + "\" r=\"" + num(radius) +
             "\" fill=\"" + fill + "\" stroke=\"" + outline + "\" stroke-width=\"1.2\"/>\n";
}

void Figure::label(Point2 p, const std::string& text, double dx, double dy, Anchor anchor,
                   const std::string& colour)
{
    // One <text> a line, each line 15 pixels below the one before.
    const double line_height = 15.0;
    double line_dy = dy;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        body_ += "<text x=\"" + num(px(p.x) + dx) + "\" y=\"" + num(py(p.y) + line_dy) +
                 "\" text-anchor=\"" + anchor_name(anchor) + "\" fill=\"" + colour + "\">" +
                 xml_escape(text.substr(begin, end - begin)) + "</text>\n";
        begin = end + 1;
        line_dy += line_height;
    }
}

void Figure::callout(Point2 p, const std::string& text, double dx, double dy, Anchor anchor,
                     const std::string& colour)
{
    body_ += "<line x1=\"" + num(px(p.x)) + "\" y1=\"" + num(py(p.y)) + "\" x2=\"" +
             num(px(p.x) + dx) + "\" y2=\"" + num(py(p.y) + dy - 4) + "\" stroke=\"" + colour +
             "\" stroke-width=\"0.8\"/>\n";
    const double gap = anchor == Anchor::end ? -3.0 : 3.0;
    label(p, text, dx + gap, dy, anchor, colour);
}

void Figure::arrow(Point2 from, Point2 to, const Stroke& stroke, double shift)
{
    const double length = std::hypot(px(to.x) - px(from.x), py(to.y) - py(from.y));
    const double ux = (px(to.x) - px(from.x)) / length;
    const double uy = (py(to.y) - py(from.y)) / length;
    // On the canvas y grows downwards, so (-uy, ux) points to the right.
    const double x0 = px(from.x) - shift * uy;
    const double y0 = py(from.y) + shift * ux;
    const double x1 = px(to.x) - shift * uy;
    const double y1 = py(to.y) + shift * ux;
    const double head = 10.0;
    const double half_width = 4.5;
    const double bx = x1 - head * ux;
    const double by = y1 - head * uy;
    const std::string& colour = stroke.colour;
    body_ += "<line x1=\"" + num(x0) + "\" y1=\"" + num(y0) + "\" x2=\"" + num(bx) + "\" y2=\"" +
             num(by) + "\" stroke=\"" + colour + "\" stroke-width=\"" + num(stroke.width) + "\"" +
             (stroke.dash.empty() ? "" : " stroke-dasharray=\"" + stroke.dash + "\"") + "/>\n";
    body_ += "<polygon points=\"" + num(x1) + "," + num(y1) + " " + num(bx - half_width * uy) +
             "," + num(by + half_width * ux) + " " + num(bx + half_width * uy) + "," +
             num(by - half_width * ux) + "\" fill=\"" + colour + "\"/>\n";
}

void Figure::legend_line(const std::string& text, const Stroke& stroke)
{
    legend_.push_back({text, stroke, false, ""});
}

void Figure::legend_dot(const std::string& text, const std::string& fill,
                        const std::string& outline)
{
    legend_.push_back({text, {outline, 1.2, ""}, true, fill});
}

std::string Figure::svg() const
{
    const double width = margin_left + plot_width_ + margin_right;
    const double height = margin_top + plot_height_ + margin_bottom;
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(width) +
                      "\" height=\"" + num(height) + "\" viewBox=\"0 0 " + num(width) + " " +
                      num(height) + "\" font-family=\"DejaVu Sans, Arial, sans-serif\"" +
                      " font-size=\"12\">\n";
    out += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    out += "<text x=\"" + num(width / 2) + "\" y=\"24\" text-anchor=\"middle\" font-size=\"15\"" +
           " font-weight=\"bold\">" + xml_escape(title_) + "</text>\n";
    out += grid_;
    out += body_;

    if (!legend_.empty()) {
        const double row = 18.0;
        // Wide enough for the longest text at about 7 pixels a character.
        std::size_t longest = 0;
        for (const LegendEntry& e : legend_) {
            longest = std::max(longest, characters(e.text));
        }
        const double box_width = 50.0 + 7.0 * static_cast<double>(longest);
        const double box_height = row * static_cast<double>(legend_.size()) + 10.0;
        const bool left =
            legend_corner_ == Corner::top_left || legend_corner_ == Corner::bottom_left;
        const bool top = legend_corner_ == Corner::top_left || legend_corner_ == Corner::top_right;
        const double x = left ? px(world_.x_min) + 8 : px(world_.x_max) - 8 - box_width;
        const double y = top ? py(world_.y_max) + 8 : py(world_.y_min) - 8 - box_height;
        out += "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(box_width) +
               "\" height=\"" + num(box_height) +
               "\" fill=\"white\" fill-opacity=\"0.9\" stroke=\"#bbb\"/>\n";
        for (std::size_t i = 0; i < legend_.size(); ++i) {
            const LegendEntry& e = legend_[i];
            const double cy = y + 5 + row * (static_cast<double>(i) + 0.5);
            if (e.dot) {
                out += "<circle cx=\"" + num(x + 20) + "\" cy=\"" + num(cy) + "\" r=\"4\" fill=\"" +
                       e.fill + "\" stroke=\"" + e.stroke.colour + "\" stroke-width=\"1.2\"/>\n";
            } else {
                out += "<line x1=\"" + num(x + 8) + "\" y1=\"" + num(cy) + "\" x2=\"" +
                       num(x + 32) + "\" y2=\"" + num(cy) + "\"" + stroke_attributes(e.stroke) +
                       "/>\n";
            }
            out += "<text x=\"" + num(x + 40) + "\" y=\"" + num(cy + 4) + "\">" +
                   xml_escape(e.text) + "</text>\n";
        }
    }
    out += "</svg>\n";
    return out;
}
