#ifndef CURVES_TOOLS_FIGURES_HPP
#define CURVES_TOOLS_FIGURES_HPP

#include <string>
#include <vector>

// One SVG figure, to be written as <name>.svg; or, where it could not be
// drawn, the reason in problem and no svg.
struct FigureFile {
    std::string name;
    std::string svg;
    std::string problem = {};
};

// The figures of one program's example, drawn with that program's code:
// each figure executable links one program's computation only.
std::vector<FigureFile> draw_figures();

#endif
