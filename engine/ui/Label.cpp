#include "engine/ui/Label.h"

#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {

void Label::draw(Renderer& r) const {
    if (text.empty()) return;
    Rect g = global_rect();
    Vec2 s = global_scale();
    TextStyle st = style;
    st.size = style.size * s.y;
    std::vector<std::string> lines;
    std::stringstream ss(text);
    for (std::string line; std::getline(ss, line);) lines.push_back(line);
    const double line_h = st.size * 1.3;
    double y = g.y;
    if (vcenter) y = g.y + (g.h - line_h * static_cast<double>(lines.size())) / 2;
    for (auto& line : lines) {
        double x = g.x;
        if (st.align == TextAlign::Center) x = g.x + g.w / 2;
        if (st.align == TextAlign::Right) x = g.x + g.w;
        r.text(line, {x, y + (line_h - st.size) / 2}, st);
        y += line_h;
    }
}

void Label::describe(nlohmann::json& out) const {
    Control::describe(out);
    out["text"] = text;
}

}  // namespace engine
