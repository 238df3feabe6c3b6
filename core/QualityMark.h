#pragma once
#include <string>

#include "engine/ui/Label.h"

namespace game {

class Preferences;

// With high contrast on, a grade (1..5) also reads as a mark (Ⅰ..Ⅴ), so no meaning rests on
// colour alone; empty with it off or for a grade outside 1..5.
std::string quality_mark_text(const Preferences& preferences, int quality);

// The mark above as a small outlined label in the corner of a graded picture; it follows the
// contrast setting as soon as the player changes it.
class QualityMark : public engine::Label {
public:
    QualityMark(Preferences& preferences, std::string name, engine::Rect r, double font_size);
    const char* type_name() const override { return "QualityMark"; }
    void set_quality(int quality);

private:
    void refresh();

    const Preferences& m_preferences;
    int m_quality = 0;
};

}  // namespace game
