/*
 * Turns offset, zoom and anchor into the node's own position and scale. The setters end in
 * apply(), which first forces the offset into the limits, and process() moves the offset towards
 * the followed node through set_offset(), so following obeys the limits too.
 */
#include "engine/gfx/Camera.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

Camera::Camera(std::string name, Vec2 anchor) : Node(std::move(name)), m_anchor(anchor) { apply(); }

void Camera::set_offset(Vec2 world) {
    if (!std::isfinite(world.x) || !std::isfinite(world.y)) return;
    m_offset = world;
    apply();
}

void Camera::set_zoom(double zoom) {
    if (!(zoom > 0) || !std::isfinite(zoom)) return;
    m_zoom = zoom;
    apply();
}

void Camera::set_anchor(Vec2 anchor) {
    m_anchor = anchor;
    apply();
}

void Camera::set_limits(Rect world) {
    m_limits = world;
    // One positive side is enough to switch limits on; the axis without size is then pinned to the
    // rectangle's edge.
    m_has_limits = world.w > 0 || world.h > 0;
    apply();
}

void Camera::apply() {
    if (m_has_limits) {
        // std::clamp needs its low bound not above its high one, hence the guard against a
        // negative size. Just the point at the anchor is limited, so the view may still reach past
        // the rectangle.
        m_offset.x = std::clamp(m_offset.x, m_limits.x, m_limits.x + std::max(0.0, m_limits.w));
        m_offset.y = std::clamp(m_offset.y, m_limits.y, m_limits.y + std::max(0.0, m_limits.h));
    }
    scale = {m_zoom, m_zoom};
    // With anchor x 375, offset x 100 and zoom 2 the position is 175, and world x 100 lands at 175
    // + 200 = 375, the anchor.
    position = m_anchor - m_offset * m_zoom;
}

Vec2 Camera::world_to_view(Vec2 world) const { return m_anchor + (world - m_offset) * m_zoom; }
Vec2 Camera::view_to_world(Vec2 view) const { return m_offset + (view - m_anchor) / m_zoom; }

void Camera::follow(Node* target, double smoothing) {
    if (!target || !is_ancestor_of(target)) {
        stop_following();
        return;
    }
    m_target = target;
    // The life token lets followed() notice that the target is gone without touching the raw
    // pointer.
    m_target_life = target->life();
    m_smoothing = std::max(0.0, smoothing);
    if (m_smoothing == 0) set_offset(target_point());
}

void Camera::stop_following() {
    m_target = nullptr;
    m_target_life = {};
}

Vec2 Camera::target_point() const {
    // The target's place in world units, wherever it sits below the camera.
    const Vec2 g = m_target->global_position();
    const Vec2 me = global_position();
    const Vec2 s = global_scale();
    return {s.x != 0 ? (g.x - me.x) / s.x : 0, s.y != 0 ? (g.y - me.y) / s.y : 0};
}

void Camera::process(double dt) {
    if (!followed()) return;
    const Vec2 want = target_point();
    if (m_smoothing <= 0) {
        set_offset(want);
        return;
    }
    // Exponential easing gives the same path at any frame rate: two steps of dt/2 cover as much as
    // one of dt. With smoothing 0.25 and dt 1/60, k is about 0.064.
    const double k = 1 - std::exp(-dt / m_smoothing);
    set_offset(m_offset + (want - m_offset) * k);
}

void Camera::describe(nlohmann::json& out) const {
    Node::describe(out);
    out["offset"] = {m_offset.x, m_offset.y};
    out["zoom"] = m_zoom;
}

}  // namespace engine
