// The figure of docs/performance.md: the run time of bspline_fit and
// bspline_eval against the number of points, beside their floors and
// SciPy, on logarithmic axes, from the benchmark's table of the development
// machine (docs/performance.tsv, compiled in by configure).
#include "figures.hpp"
#include "performance_table.hpp"
#include "svg.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The fields of one tab-separated line.
std::vector<std::string> fields_of(const std::string& line)
{
    std::vector<std::string> fields;
    std::istringstream stream(line);
    std::string field;
    while (std::getline(stream, field, '\t')) {
        fields.push_back(field);
    }
    return fields;
}

// One row of the table: its size, program, and the seconds of a run of the
// program, its floor and SciPy.
struct Row {
    double n;
    std::string program;
    double seconds[3];
};

// The rows of the table; problem receives what keeps a row from being read.
std::vector<Row> table_rows(std::string& problem)
{
    std::istringstream table(performance_table);
    std::string line;
    std::getline(table, line);
    const std::vector<std::string> heads = fields_of(line);
    const char* const wanted[] = {"n", "program", "run_s", "floor_run_s", "scipy_run_s"};
    std::size_t column[5] = {};
    for (std::size_t k = 0; k < 5; ++k) {
        column[k] = heads.size();
        for (std::size_t i = 0; i < heads.size(); ++i) {
            if (heads[i] == wanted[k]) {
                column[k] = i;
            }
        }
        if (column[k] == heads.size()) {
            problem = std::string("the table has no column ") + wanted[k];
            return {};
        }
    }
    std::vector<Row> rows;
    while (std::getline(table, line)) {
        const std::vector<std::string> fields = fields_of(line);
        if (fields.size() != heads.size()) {
            problem = "a row of the table has " + std::to_string(fields.size()) + " fields, not " +
                      std::to_string(heads.size()) + ": " + line;
            return {};
        }
        Row row = {std::strtod(fields[column[0]].c_str(), nullptr), fields[column[1]], {}};
        for (std::size_t k = 0; k < 3; ++k) {
            row.seconds[k] = std::strtod(fields[column[2 + k]].c_str(), nullptr);
            if (!(row.seconds[k] > 0.0) || !(row.n > 0.0)) {
                problem = "a row of the table holds a size or a time that is not positive: " + line;
                return {};
            }
        }
        rows.push_back(row);
    }
    return rows;
}

FigureFile performance_figure()
{
    std::string problem;
    const std::vector<Row> rows = table_rows(problem);
    if (rows.empty()) {
        return {"performance", "", problem.empty() ? "the table holds no row" : problem};
    }
    // The world is log10 of N and of the seconds, out to whole powers of ten.
    double low = 0.0;
    double high = 0.0;
    double first_n = rows.front().n;
    double last_n = first_n;
    for (const Row& row : rows) {
        for (const double s : row.seconds) {
            low = std::min(low, std::log10(s));
            high = std::max(high, std::log10(s));
        }
        first_n = std::min(first_n, row.n);
        last_n = std::max(last_n, row.n);
    }
    const World world = {std::floor(std::log10(first_n)) - 0.2, std::ceil(std::log10(last_n)) + 0.2,
                         std::floor(low), std::ceil(high)};
    Figure figure("Run time against the number of points, on logarithmic axes", world, 480, false,
                  360);
    figure.axes(1, 1, "points or control points N", "seconds per run", power_of_ten);

    // One colour for each of what runs, one dash for each program.
    const char* const kinds[] = {"", " floor", " SciPy"};
    const char* const colours[] = {palette[0], palette[2], palette[1]};
    const char* const programs[] = {"bspline_fit", "bspline_eval"};
    const char* const dashes[] = {"", "6 4"};
    for (std::size_t p = 0; p < 2; ++p) {
        for (std::size_t k = 0; k < 3; ++k) {
            std::vector<Point2> line;
            for (const Row& row : rows) {
                if (row.program == programs[p]) {
                    line.push_back({std::log10(row.n), std::log10(row.seconds[k])});
                }
            }
            const Stroke stroke = {colours[k], 2.0, dashes[p]};
            figure.polyline(line, stroke);
            for (const Point2& at : line) {
                figure.marker(at, 3.0, colours[k], "white");
            }
            figure.legend_line(std::string(programs[p]) + kinds[k], stroke);
        }
    }
    figure.legend_corner(Corner::bottom_right);
    return {"performance", figure.svg()};
}

} // namespace

std::vector<FigureFile> draw_figures()
{
    return {performance_figure()};
}
