/*
 * Paints a bar whose filled part is the value's share of its range. Back, fill, edge and
 * percentage are painted in that order, and the fill's width and the printed number both come from
 * the one clamped ratio.
 */
#include "engine/ui/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

double ProgressBar::ratio() const {
    // Catches an empty range, a reversed one and a NaN bound, so the division never sees a zero
    // span.
    if (!(max_value > min_value)) return 0;
    return std::clamp((value - min_value) / (max_value - min_value), 0.0, 1.0);
}

void ProgressBar::draw(Renderer& r) const {
    Rect g = global_rect();
    const double radius = g.h / 2;
    if (back_texture) r.image(*back_texture, g);
    else r.fill_rect(g, back, radius);
    const double k = ratio();
    if (k > 0) {
        // Never narrower than it is high, so a tiny ratio still shows a rounded blob: at 400 by
        // 28, 1% gives 22 and not 3.94.
        Rect f{g.x + 3, g.y + 3, std::max(g.h - 6, (g.w - 6) * k), g.h - 6};
        if (fill_texture) r.image(*fill_texture, f);
        else {
            r.fill_rect(f, fill, f.h / 2);
            r.fill_rect({f.x + 2, f.y + 1, f.w - 4, f.h * 0.45}, Color(255, 255, 255, 60), f.h / 4);
        }
    }
    if (edge.a) r.stroke_rect(g, edge, 2, radius);
    if (show_percent) {
        TextStyle st;
        st.size = g.h * 0.7;
        st.align = TextAlign::Center;
        r.text(std::to_string(static_cast<int>(std::lround(k * 100))) + "%", {g.x + g.w / 2, g.y + (g.h - st.size) / 2}, st);
    }
}

void ProgressBar::describe(nlohmann::json& out) const {
    Control::describe(out);
    out["value"] = value;
    out["max"] = max_value;
}

}  // namespace engine
