#include "engine/ui/Label.h"

#include <nlohmann/json.hpp>

#include "engine/ui/RichText.h"

namespace engine {

const std::vector<std::string>& Label::lines(Renderer& r, double width, double size) const {
    const LayoutInputs inputs{r.measurer(), wrap ? width : 0, size, style.bold, wrap_phrases};
    if (m_laid_for == inputs && m_laid_text == text) return m_lines;
    // Only wrapping needs widths: the renderer places each line by its alignment.
    const auto laid = lay_out_text(
        {{utf8_to_u32(text), style.color}}, inputs.width,
        [&](const std::u32string& t) { return wrap ? r.measure_text(u32_to_utf8(t), size, style.bold).x : 0.0; },
        wrap_phrases);
    m_lines.clear();
    for (const TextLine& line : laid) {
        std::u32string shown;
        for (const TextPiece& p : line.pieces) shown += p.text;
        m_lines.push_back(u32_to_utf8(shown));
    }
    m_laid_for = inputs;
    m_laid_text = text;
    return m_lines;
}

void Label::draw(Renderer& r) const {
    if (text.empty()) return;
    Rect g = global_rect();
    Vec2 s = global_scale();
    TextStyle st = style;
    st.size = style.size * s.y;
    const std::vector<std::string>& shown = lines(r, g.w, st.size);
    const double line_h = st.size * 1.3;
    double y = g.y;
    if (vcenter) y = g.y + (g.h - line_h * static_cast<double>(shown.size())) / 2;
    for (const std::string& line : shown) {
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
