#include "engine/ui/Button.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

Button::Button(std::string name, std::string text, Vec2 size)
    : Control(std::move(name), size), text(std::move(text)) {
    mouse_filter = MouseFilter::Stop;
    text_style.align = TextAlign::Center;
    text_style.size = 30;
}

Button::~Button() {
    if (m_group) m_group->remove(this);
}

void Button::set_group(std::shared_ptr<ButtonGroup> group) {
    if (m_group) m_group->remove(this);
    m_group = std::move(group);
    if (m_group) {
        m_group->add(this);
        toggle_mode = true;
    }
}

void Button::set_pressed(bool p) {
    if (m_pressed == p) return;
    m_pressed = p;
    if (p && m_group) m_group->pressed(this);
    toggled.emit(p);
}

void Button::activate() {
    if (m_disabled) return;
    Life alive = life();
    if (toggle_mode) {
        if (m_group) {
            if (!m_pressed) set_pressed(true);
        } else {
            set_pressed(!m_pressed);
        }
    }
    if (alive.expired()) return;
    pressed.emit();
}

bool Button::hit_test(Vec2 global) const {
    return mouse_filter == MouseFilter::Stop && global_rect().contains(global);
}

bool Button::on_pointer(const PointerEvent& e) {
    if (!e.primary) return false;
    switch (e.kind) {
        case PointerEvent::Kind::Down:
            if (m_disabled) return true;  // swallowed, so nothing beneath acts
            m_held = true;
            button_down.emit();
            return true;
        case PointerEvent::Kind::Up: {
            const bool was_held = m_held;
            m_held = false;
            if (was_held && global_rect().contains({e.x, e.y})) activate();
            return true;
        }
        case PointerEvent::Kind::Move:
            return true;
        case PointerEvent::Kind::Scroll: break;  // routed to lists, never to controls
    }
    return false;
}

void Button::draw(Renderer& r) const {
    Rect g = global_rect();
    const bool down = m_held || (toggle_mode && m_pressed);
    if (!skin.flat) {
        ImagePtr tex = m_disabled && skin.texture_disabled ? skin.texture_disabled
                       : down && skin.texture_pressed      ? skin.texture_pressed
                                                           : skin.texture;
        if (tex) {
            r.image(*tex, g, 0, m_disabled && !skin.texture_disabled ? Color(140, 140, 150) : Color(255, 255, 255));
        } else {
            Color c = m_disabled ? skin.fill_disabled : down ? skin.fill_pressed : skin.fill;
            r.fill_rect({g.x, g.y + 4, g.w, g.h}, Color(0, 0, 0, 70), skin.radius);
            r.fill_rect(g, c, skin.radius);
            r.fill_rect({g.x + 4, g.y + 3, g.w - 8, g.h * 0.42}, Color(255, 255, 255, 38), skin.radius * 0.8);
            if (skin.edge.a) r.stroke_rect(g, skin.edge, 2, skin.radius);
        }
    }
    if (icon) {
        Rect ir = icon_rect;
        Vec2 s = global_scale();
        if (ir.w <= 0 || ir.h <= 0) {
            double side = std::min(g.w, g.h) * 0.8;
            double aspect = icon->height() > 0 ? double(icon->width()) / icon->height() : 1;
            double w = side * std::min(1.0, aspect), h = side / std::max(1.0, aspect);
            ir = {g.x + (g.w - w) / 2, g.y + (g.h - h) / 2, w, h};
        } else {
            ir = {g.x + ir.x * s.x, g.y + ir.y * s.y, ir.w * s.x, ir.h * s.y};
        }
        r.image(*icon, ir, 0, m_disabled ? Color(140, 140, 150) : Color(255, 255, 255));
    }
    if (!text.empty()) {
        TextStyle st = text_style;
        st.size = text_style.size * global_scale().y;
        if (m_disabled) st.color = Color(190, 192, 200);
        double x = st.align == TextAlign::Center ? g.x + g.w / 2 : st.align == TextAlign::Right ? g.x + g.w - 12 : g.x + 12;
        r.text(text, {x, g.y + (g.h - st.size * 1.3) / 2 + st.size * 0.15}, st);
    }
}

void Button::describe(nlohmann::json& out) const {
    Control::describe(out);
    out["text"] = text;
    out["disabled"] = m_disabled;
    out["pressed"] = m_pressed;
}

void ButtonGroup::add(Button* b) {
    if (std::find(m_buttons.begin(), m_buttons.end(), b) == m_buttons.end()) m_buttons.push_back(b);
}

void ButtonGroup::remove(Button* b) { std::erase(m_buttons, b); }

void ButtonGroup::pressed(Button* b) {
    for (Button* other : m_buttons)
        if (other != b && other->is_pressed()) {
            other->set_pressed_no_signal(false);
            other->toggled.emit(false);
        }
}

Button* ButtonGroup::pressed_button() const {
    for (Button* b : m_buttons)
        if (b->is_pressed()) return b;
    return nullptr;
}

}  // namespace engine
