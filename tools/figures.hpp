#ifndef CURVES_TOOLS_FIGURES_HPP
#define CURVES_TOOLS_FIGURES_HPP

#include <string>

// The SVG figure of each program's example, drawn with that program's code.
std::string bezier_bernstein_figure();
std::string bezier_casteljau_figure();
std::string bezier_fit_figure();
std::string bspline_eval_figure();
std::string bspline_fit_figure();

#endif
