/*
 * Draws a balance on one line, reducing only a copy of the style.
 */
#include "mining/CurrencyNumber.h"

#include <algorithm>

namespace game {

void CurrencyNumber::draw(engine::Renderer& r) const {
    if (text.empty()) return;
    const engine::Rect g = global_rect();
    engine::TextStyle st = style;
    st.size = style.size * global_scale().y;
    const double wide = r.measure_text(text, st.size, st.bold).x;
    // Text 120 wide at size 27 in a box of 92 drops to 20.7; below 12 it may overflow.
    if (wide > g.w && wide > 0) st.size = std::max(12.0, st.size * g.w / wide);
    double x = g.x;
    if (st.align == engine::TextAlign::Center) x = g.x + g.w / 2;
    if (st.align == engine::TextAlign::Right) x = g.x + g.w;
    r.text(text, {x, g.y + (g.h - st.size) / 2}, st);
}

}  // namespace game
