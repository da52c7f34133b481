#pragma once

#include <string>

class Figures;

/// Draws the same 5,000 turning sprites through our scene graph, through SDL's renderer and as one raw GL batch, and
/// adds the three frame times and their ratios. On failure `error` says why.
bool measureSprites(Figures& figures, std::string& error);
