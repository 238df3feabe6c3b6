#pragma once
#include <string>

#include "engine/ui/Label.h"

namespace game {

class Mining;

// With high contrast on, a grade (1..5) also reads as a mark (Ⅰ..Ⅴ), so no meaning rests on
// colour alone; empty with it off or for a grade outside 1..5.
std::string quality_mark_text(const Mining& hub, int quality);

// A small outlined label in the corner `r` of a graded picture, showing the mark above.
engine::Label* add_quality_mark(engine::Node& parent, const std::string& name, engine::Rect r, double font_size);
void show_quality_mark(engine::Label& mark, const Mining& hub, int quality);

}  // namespace game
