/*
 * Draws a toggle button as a pill with a sliding knob. The pressed state is what counts; m_knob
 * only trails it, moved a little by each process() call, and draw() takes both the knob's place
 * and the blend of the two colours from it.
 */
#include "engine/ui/Switch.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

Switch::Switch(std::string name, bool on, Vec2 size) : Button(std::move(name), {}, size) {
    toggle_mode = true;
    set_on_no_signal(on);
}

void Switch::set_on_no_signal(bool on) {
    set_pressed_no_signal(on);
    m_knob = on ? 1 : 0;
}

void Switch::process(double dt) {
    const double target = is_on() ? 1 : 0;
    if (m_knob == target) return;
    // With slide_time 0.15, a frame of 0.015 s moves the knob by 0.1; zero or less jumps at once.
    // The min and max below land exactly on the target, so the equality test above ends the slide.
    const double step = slide_time > 0 ? dt / slide_time : 1;
    m_knob = m_knob < target ? std::min(target, m_knob + step) : std::max(target, m_knob - step);
}

namespace {
Color mix(Color a, Color b, double k) {
    // The bytes are promoted to int, so the difference may be negative: 200 to 100 at 0.25 gives
    // 175.
    auto ch = [k](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>(x + (y - x) * k + 0.5); };
    return Color(ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a));
}
}  // namespace

void Switch::draw(Renderer& r) const {
    Rect g = global_rect();
    // The pill keeps a 1.9:1 shape at the right end of the rect; any text sits left of it.
    const double ph = std::min(g.h, g.w / 1.9);
    const double pw = ph * 1.9;
    Rect pill{g.x + g.w - pw, g.y + (g.h - ph) / 2, pw, ph};
    Color back = mix(off_color, on_color, m_knob);
    if (is_disabled()) back = mix(back, Color(90, 94, 105), 0.6);
    r.fill_rect(pill, back, ph / 2);
    r.stroke_rect(pill, Color(170, 235, 255, 110), 1.5, ph / 2);
    const double kr = ph / 2 - 4;
    // Slides between the centres of the pill's two round ends, which lie pw - ph apart.
    const double kx = pill.x + ph / 2 + (pw - ph) * m_knob;
    const double ky = pill.y + ph / 2;
    r.fill_circle({kx, ky + 2}, kr, Color(0, 0, 0, 70));
    r.fill_circle({kx, ky}, kr, is_disabled() ? Color(180, 184, 192) : knob_color);
    if (!text.empty()) {
        TextStyle st = text_style;
        st.size = text_style.size * global_scale().y;
        st.align = TextAlign::Left;
        r.text(text, {g.x, g.y + (g.h - st.size) / 2}, st);
    }
}

void Switch::describe(nlohmann::json& out) const {
    Button::describe(out);
    out["on"] = is_on();
}

}  // namespace engine
