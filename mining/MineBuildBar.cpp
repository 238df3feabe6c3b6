/*
 * Mirrors a build timer owned elsewhere as a bar fill and a clock text, once per frame while
 * visible.
 */
#include "mining/MineBuildBar.h"

#include "art/ArtSet.h"
#include "mining/MineLabels.h"

namespace game {

MineBuildBar::MineBuildBar(const ArtSet& art, const engine::Timer& timer, engine::Vec2 size)
    : engine::ProgressBar("UnlockProgress", size), m_timer(timer) {
    back_texture = art.ui.frame("bar_back", 0);
    fill_texture = art.ui.frame("bar_fill", 0);
    m_left_time = add<engine::Label>("LeftTime", "00:00", 20);
    m_left_time->set_rect({0, 0, size.x, size.y});
    m_left_time->style.align = engine::TextAlign::Center;
    m_left_time->style.bold = true;
    m_left_time->style.outline = engine::Color(0, 0, 0, 220);
}

// `max_value` must hold the full build time: at 60 with 45 left, the value is 15 and the label
// reads 00:45. The label is assigned only when its text differs, so most frames leave it alone.
void MineBuildBar::show_time() {
    const double left = m_timer.time_left();
    value = max_value - left;
    std::string text = left_time_text(left);
    if (m_left_time->text != text) m_left_time->text = std::move(text);
}

void MineBuildBar::process(double) {
    if (visible) show_time();
}

}  // namespace game
