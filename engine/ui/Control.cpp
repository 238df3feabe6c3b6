#include "engine/ui/Control.h"

#include <nlohmann/json.hpp>

namespace engine {

Rect Control::global_rect() const {
    Vec2 p = global_position();
    Vec2 s = global_scale();
    return {p.x, p.y, size.x * s.x, size.y * s.y};
}

bool Control::hit_test(Vec2 global) const {
    return mouse_filter == MouseFilter::Stop && global_rect().contains(global);
}

bool Control::on_pointer(const PointerEvent& e) {
    // A stopping control swallows the press so nothing beneath it acts.
    return mouse_filter == MouseFilter::Stop && e.kind == PointerEvent::Kind::Down;
}

void Control::describe(nlohmann::json& out) const {
    Node::describe(out);
    Rect r = global_rect();
    out["size"] = {r.w, r.h};
}

void Panel::draw(Renderer& r) const {
    Rect g = global_rect();
    if (texture) {
        r.image(*texture, g);
        return;
    }
    r.fill_rect(g, fill, radius);
    if (edge.a > 0 && edge_width > 0) r.stroke_rect(g, edge, edge_width, radius);
}

}  // namespace engine
