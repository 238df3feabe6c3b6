/*
 * Maps the pointer's x to a value and draws the track and knob from the same geometry. Values pass
 * through normalised() both when stored and when read, so the range fields may change at any time.
 * A primary press starts a drag, moves update the value, and the release ends it with drag_ended;
 * value_changed is raised along the way only when the value differs.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

Slider::Slider(std::string name, Vec2 size) : Control(std::move(name), size) {
    mouse_filter = MouseFilter::Stop;
}

double Slider::normalised(double v) const {
    if (!std::isfinite(v)) v = min_value;
    // std::clamp needs its bounds in order, so a reversed range is sorted first.
    const double lo = std::min(min_value, max_value), hi = std::max(min_value, max_value);
    v = std::clamp(v, lo, hi);
    if (step > 0) {
        v = min_value + std::round((v - min_value) / step) * step;
        // Rounding can overshoot the end: in 0..10 with step 4, the value 10 rounds to 12 and is
        // brought back to 10, so the maximum can be reached even off the grid.
        v = std::clamp(v, lo, hi);
    }
    return v;
}

void Slider::set_value(double v) {
    v = normalised(v);
    if (v == value()) return;
    m_value = v;
    value_changed.emit(v);
}

void Slider::set_value_no_signal(double v) { m_value = normalised(v); }

double Slider::ratio() const {
    if (!(max_value > min_value)) return 0;
    return std::clamp((value() - min_value) / (max_value - min_value), 0.0, 1.0);
}

double Slider::value_at(double global_x) const {
    Rect g = global_rect();
    // The knob's centre stays one radius inside each end. At width 420 and radius 22 the travel is
    // 376, and a press at 210 gives 0.5.
    const double inset = knob_radius * global_scale().x;
    const double span = g.w - 2 * inset;
    const double k = span > 0 ? std::clamp((global_x - g.x - inset) / span, 0.0, 1.0) : 0.0;
    return normalised(min_value + k * (max_value - min_value));
}

void Slider::set_disabled(bool d) {
    m_disabled = d;
    // A drag cut off this way raises no drag_ended.
    if (d) m_dragging = false;
}

bool Slider::hit_test(Vec2 global) const {
    return mouse_filter == MouseFilter::Stop && global_rect().contains(global);
}

bool Slider::on_pointer(const PointerEvent& e) {
    if (!e.primary) return false;
    switch (e.kind) {
        case PointerEvent::Kind::Down:
            if (m_disabled) return true;  // swallowed, so nothing beneath acts
            m_dragging = true;
            set_value(value_at(e.x));
            return true;
        case PointerEvent::Kind::Move:
            if (m_dragging) set_value(value_at(e.x));
            return true;
        case PointerEvent::Kind::Up:
            if (m_dragging) {
                // Cleared before the signal, so its handlers already see is_dragging() as false.
                m_dragging = false;
                drag_ended.emit(value());
            }
            return true;
        case PointerEvent::Kind::Scroll: break;  // routed to lists, never to controls
    }
    return false;
}

void Slider::draw(Renderer& r) const {
    Rect g = global_rect();
    Vec2 s = global_scale();
    const double kr = knob_radius * s.y;
    const double th = track_height * s.y;
    const double inset = knob_radius * s.x;
    // Reaches half the track's thickness past the knob's travel on both sides, so the centres of
    // the rounded ends are the knob's outermost positions.
    Rect bar{g.x + inset - th / 2, g.y + (g.h - th) / 2, g.w - 2 * inset + th, th};
    r.fill_rect(bar, track, th / 2);
    const double kx = g.x + inset + (g.w - 2 * inset) * ratio();
    Color f = m_disabled ? Color(110, 118, 135) : fill;
    Rect done{bar.x, bar.y, kx - bar.x, th};
    if (done.w > 0) r.fill_rect(done, f, th / 2);
    if (edge.a) r.stroke_rect(bar, edge, 1.5, th / 2);
    const Vec2 c{kx, g.y + g.h / 2};
    r.fill_circle({c.x, c.y + 3 * s.y}, kr, Color(0, 0, 0, 80));
    r.fill_circle(c, kr, m_disabled ? Color(170, 174, 185) : knob);
    r.fill_circle(c, kr * 0.45, m_dragging ? fill : f.with_alpha(170));
}

void Slider::describe(nlohmann::json& out) const {
    Control::describe(out);
    out["value"] = value();
    out["min"] = min_value;
    out["max"] = max_value;
    out["disabled"] = m_disabled;
}

}  // namespace engine
