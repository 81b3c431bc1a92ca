// Draws the example of each program as an SVG figure, computed with the
// programs' own code:
//
//   curve_figures <output-directory>
//
// writes bezier_bernstein.svg, bezier_casteljau.svg, bezier_fit.svg,
// bspline_eval.svg and bspline_fit.svg there.
#include "figures.hpp"

#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: curve_figures <output-directory>\n";
        return 2;
    }
    const std::string directory = argv[1];
    struct Output {
        const char* name;
        std::string (*draw)();
    };
    const Output outputs[] = {
        {"bezier_bernstein", bezier_bernstein_figure},
        {"bezier_casteljau", bezier_casteljau_figure},
        {"bezier_fit", bezier_fit_figure},
        {"bspline_eval", bspline_eval_figure},
        {"bspline_fit", bspline_fit_figure},
    };
    for (const Output& output : outputs) {
        const std::string svg = output.draw();
        const std::string path = directory + "/" + output.name + ".svg";
        std::ofstream file(path, std::ios::binary);
        file << svg;
        if (svg.empty() || !file) {
            std::cerr << "curve_figures: could not write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
