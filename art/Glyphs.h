#pragma once
#include <string>

#include "art/Canvas.h"

namespace game {

// A tiny stroked font for the few characters pictures carry (digits, "?", "+", "x", "!"),
// so badges need no font file. `h` is the glyph height; returns the advance width.
double draw_glyph(Canvas& cv, char ch, engine::Vec2 top_left, double h, double stroke, PaintArg p);
// Draws `text` centred on `c`, first a dark outline stroke, then the fill.
void draw_label(Canvas& cv, const std::string& text, engine::Vec2 c, double h, engine::Color fill,
                engine::Color outline);

}  // namespace game
