/*
 * Gives a grade's mark while high contrast is on, and shows it in a label that refreshes on a new
 * grade or a changed preference.
 */
#include "core/QualityMark.h"

#include "core/Ledger.h"
#include "core/Preferences.h"

namespace game {

std::string quality_mark_text(const Preferences& preferences, int quality) {
    if (!preferences.high_contrast()) return {};
    return Ledger::quality_mark(quality);
}

QualityMark::QualityMark(Preferences& preferences, std::string name, engine::Rect r, double font_size)
    : engine::Label(std::move(name), "", font_size), m_preferences(preferences) {
    set_rect(r);
    style.align = engine::TextAlign::Right;
    style.bold = true;
    style.color = engine::Color(255, 255, 255);
    style.outline = engine::Color(0, 0, 0, 230);
    preferences.changed.connect(life(), [this] { refresh(); });
    // m_quality starts at 0, outside the grades, so the label stays hidden until set_quality gives
    // it a grade that has a mark.
    refresh();
}

void QualityMark::set_quality(int quality) {
    m_quality = quality;
    refresh();
}

void QualityMark::refresh() {
    text = quality_mark_text(m_preferences, m_quality);
    visible = !text.empty();
}

}  // namespace game
