// Writes the figures of one program's example (draw_figures) as SVG files:
//
//   <program>_figure <output-directory>
#include "figures.hpp"

#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <output-directory>\n";
        return 2;
    }
    const std::string directory = argv[1];
    for (const FigureFile& figure : draw_figures()) {
        const std::string path = directory + "/" + figure.name + ".svg";
        std::ofstream file(path, std::ios::binary);
        file << figure.svg;
        if (figure.svg.empty() || !file) {
            std::cerr << argv[0] << ": could not write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
