/*
 * Paints a menu tile in layers from back to front, with the body shades derived from one base
 * colour by two small helpers. Each draw reads the button's state again: a disabled tile turns
 * grey, a held one sinks, and a caption makes the icon smaller and moves it up. Nothing is cached,
 * so a change to the face, the caption size or the badge shows at the next draw.
 */
#include "mining/MenuButton.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace game {

namespace {
// Moves each channel the share k of its way to 255 and keeps alpha: 100 at k = 0.28 becomes 143.
engine::Color lighten(engine::Color c, double k) {
    auto up = [k](std::uint8_t v) { return std::uint8_t(std::min(255.0, v + (255 - v) * k)); };
    return {up(c.r), up(c.g), up(c.b), c.a};
}
engine::Color darken(engine::Color c, double k) {
    auto down = [k](std::uint8_t v) { return std::uint8_t(v * (1 - k)); };
    return {down(c.r), down(c.g), down(c.b), c.a};
}
}  // namespace

MenuButton::MenuButton(std::string name, std::string caption, engine::ImagePtr picture, engine::Vec2 size,
                       engine::Color face)
    : engine::Button(std::move(name), std::move(caption), size), face(face) {
    icon = std::move(picture);
}

void MenuButton::draw(engine::Renderer& r) const {
    engine::Rect g = global_rect();
    const bool off = is_disabled();
    const double sink = is_held() ? 4 : 0;
    const double radius = std::min(g.w, g.h) * 0.26;
    const engine::Color base = off ? engine::Color(92, 98, 116) : face;

    r.fill_rect({g.x, g.y + 6, g.w, g.h}, engine::Color(0, 0, 0, 90), radius);
    // The top moves down by `sink` and the height shrinks by as much, so the bottom edge stays put
    // while the tile is held.
    r.fill_rect({g.x, g.y + sink, g.w, g.h - sink}, darken(base, 0.45), radius);
    // The face is 7 shorter than the tile, so a dark rim of 7 shows beneath it; held, the face
    // drops 4 and 3 of the rim remain.
    const engine::Rect top{g.x, g.y + sink, g.w, g.h - 7};
    r.fill_rect(top, base, radius);
    r.fill_rect({top.x + 4, top.y + top.h * 0.45, top.w - 8, top.h * 0.52}, darken(base, 0.14), radius * 0.85);
    r.fill_rect({top.x + 7, top.y + 5, top.w - 14, top.h * 0.36}, lighten(base, 0.28).with_alpha(120), radius * 0.7);
    r.stroke_rect(top, lighten(base, 0.55).with_alpha(200), 2.5, radius);

    const bool captioned = !text.empty();
    if (icon) {
        const double side = std::min(top.w, top.h) * (captioned ? 0.66 : 0.8);
        const engine::Rect ir{top.x + (top.w - side) / 2, top.y + (captioned ? top.h * 0.06 : (top.h - side) / 2), side, side};
        r.image(*icon, ir, 0, off ? engine::Color(150, 150, 160) : engine::Color(255, 255, 255));
    }
    if (captioned) {
        engine::TextStyle st;
        st.size = caption_size * global_scale().y;
        st.align = engine::TextAlign::Center;
        st.bold = true;
        st.color = off ? engine::Color(200, 202, 210) : engine::Color(255, 255, 255);
        st.outline = darken(base, 0.65);
        r.text(text, {top.x + top.w / 2, top.y + top.h - st.size * 1.28}, st);
    }
    if (badge) {
        // The dot grows with the tile but never falls below 9, which applies to tiles narrower
        // than about 106.
        const double dot = std::max(9.0, g.w * 0.085);
        const engine::Vec2 at{top.x + top.w - dot * 0.7, top.y + dot * 0.7};
        r.fill_circle(at, dot + 2.5, engine::Color(255, 255, 255));
        r.fill_circle(at, dot, engine::Color::hex(0xe8352e));
    }
}

void MenuButton::describe(nlohmann::json& out) const {
    engine::Button::describe(out);
    out["badge"] = badge;
}

}  // namespace game
