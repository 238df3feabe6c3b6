#include "core/QualityMark.h"

#include "core/Mining.h"

namespace game {

std::string quality_mark_text(const Mining& hub, int quality) {
    if (!hub.preferences.high_contrast()) return {};
    return Ledger::quality_mark(quality);
}

engine::Label* add_quality_mark(engine::Node& parent, const std::string& name, engine::Rect r, double font_size) {
    auto* mark = parent.add<engine::Label>(name, "", font_size);
    mark->set_rect(r);
    mark->style.align = engine::TextAlign::Right;
    mark->style.bold = true;
    mark->style.color = engine::Color(255, 255, 255);
    mark->style.outline = engine::Color(0, 0, 0, 230);
    return mark;
}

void show_quality_mark(engine::Label& mark, const Mining& hub, int quality) {
    mark.text = quality_mark_text(hub, quality);
    mark.visible = !mark.text.empty();
}

}  // namespace game
