#pragma once

#include <string>
#include <vector>

namespace bench {

// One picture drawn from a texture made straight from the decoded surface (as the game does) and
// from one made after converting the surface to the renderer's first texture format.
struct Format_figures {
    std::string file;
    std::string loaded_format;
    std::string renderer_format;
    int width = 0, height = 0;
    double loaded_us = 0.0, loaded_min = 0.0;        // per copy: median, minimum over the rounds
    double converted_us = 0.0, converted_min = 0.0;
};

// Opens its own 800 x 600 window and renderer (the media libraries must be started) and times
// blended copies of each picture at its own size, both textures alternating in chunks.
std::vector<Format_figures> measure_formats(const std::vector<std::string>& files, int rounds, int copies);

}  // namespace bench
