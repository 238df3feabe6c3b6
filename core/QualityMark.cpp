#include "core/QualityMark.h"

#include "core/Mining.h"

namespace game {

std::string quality_mark_text(const Mining& hub, int quality) {
    if (!hub.preferences.high_contrast()) return {};
    return Ledger::quality_mark(quality);
}

QualityMark::QualityMark(Mining& hub, std::string name, engine::Rect r, double font_size)
    : engine::Label(std::move(name), "", font_size), m_hub(hub) {
    set_rect(r);
    style.align = engine::TextAlign::Right;
    style.bold = true;
    style.color = engine::Color(255, 255, 255);
    style.outline = engine::Color(0, 0, 0, 230);
    hub.preferences.changed.connect(life(), [this] { refresh(); });
    refresh();
}

void QualityMark::set_quality(int quality) {
    m_quality = quality;
    refresh();
}

void QualityMark::refresh() {
    text = quality_mark_text(m_hub, m_quality);
    visible = !text.empty();
}

}  // namespace game
