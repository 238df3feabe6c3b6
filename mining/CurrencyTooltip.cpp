/*
 * Sizes a text tag from an estimate of its width, then keeps it on screen. The size has to be
 * known before the position can be clamped, and no renderer is at hand in show_at.
 */
#include "mining/CurrencyTooltip.h"

#include <algorithm>
#include <sstream>

#include "core/UiStyle.h"

namespace game {

namespace {
constexpr double font = 24, pad = 14;
constexpr double screen_w = 750, screen_h = 1334;

// Width of a line without a renderer: CJK glyphs are square, Latin ones about half.
double estimated_width(const std::string& line) {
    double w = 0;
    for (unsigned char c : line) {
        if (c < 0x80) w += font * 0.56;
        else if ((c & 0xC0) != 0x80) w += font;  // lead byte of a wide character
    }
    return w;
}
}  // namespace

CurrencyTooltip::CurrencyTooltip() : engine::Label("GiftRwardDesc", "", font) {
    visible = false;
    style.color = palette::text;
    style.align = engine::TextAlign::Center;
}

void CurrencyTooltip::show_at(const std::string& shown, engine::Vec2 at) {
    text = shown;
    double widest = 0;
    int lines = 0;
    std::stringstream ss(shown);
    for (std::string line; std::getline(ss, line); ++lines) widest = std::max(widest, estimated_width(line));
    // One line gives a height of 31.2 + 19.6 = 50.8, and empty text still gets the height of one
    // line.
    size = {std::min(screen_w, widest + 2 * pad), std::max(1, lines) * font * 1.3 + 2 * pad * 0.7};
    const engine::Vec2 origin = parent() ? parent()->global_position() : engine::Vec2{};
    // The inner max keeps the upper bound from falling below 0, since std::clamp needs ordered
    // bounds.
    const double x = std::clamp(at.x, 0.0, std::max(0.0, screen_w - size.x));
    const double y = std::clamp(at.y, 0.0, std::max(0.0, screen_h - size.y));
    position = engine::Vec2{x, y} - origin;
    visible = true;
}

void CurrencyTooltip::draw(engine::Renderer& r) const {
    const engine::Rect g = global_rect();
    r.fill_rect({g.x, g.y + 4, g.w, g.h}, engine::Color(0, 0, 0, 100), 14);
    r.fill_rect(g, engine::Color(10, 16, 40), 14);
    r.stroke_rect(g, palette::gold_light.with_alpha(170), 2, 14);
    engine::Label::draw(r);
}

}  // namespace game
