#include "growth/GuidePointer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/gfx/Sprite.h"

namespace game {

namespace {
using std::numbers::pi;
constexpr double cycle_seconds = 1.1;
constexpr double ring_side = 112;
constexpr double finger_side = 96;
// The finger's tip sits a little off the target, below and right of it where the hand fits,
// so the ring stays seen.
constexpr engine::Vec2 finger_rest{34, 36};
constexpr double tap_depth = 14;

// The turn that brings the painted finger (its tip at the top left) to point back at the
// target from that side.
double finger_degrees(engine::Vec2 side) {
    if (side.x > 0) return side.y > 0 ? 0 : -90;
    return side.y > 0 ? 90 : 180;
}
}  // namespace

GuidePointer::GuidePointer(engine::ImagePtr ring, engine::ImagePtr finger) : engine::Node("CurTip") {
    m_wave = add<engine::Sprite>("Wave", ring);
    m_wave->size = {ring_side, ring_side};
    m_ring = add<engine::Sprite>("Ring", ring);
    m_ring->size = {ring_side, ring_side};
    m_finger = add<engine::Sprite>("Finger", std::move(finger));
    m_finger->centered = false;
    m_finger->size = {finger_side, finger_side};
    pose(0);
}

void GuidePointer::aim(engine::Vec2 target, engine::Vec2 bounds) {
    position = target;
    // Right of the target where the hand fits, else left of it; below it, raised as far as
    // the bottom edge asks, and above it only where that would leave it beside the target.
    const bool right = target.x + finger_rest.x + finger_side <= bounds.x;
    const double below = std::min(finger_rest.y, bounds.y - finger_side - target.y);
    const bool under = below >= -finger_side / 2;
    m_side = {right ? 1.0 : -1.0, under ? 1.0 : -1.0};
    m_rest = {right ? finger_rest.x : -finger_rest.x - finger_side, under ? below : -finger_rest.y - finger_side};
    m_finger->rotation = finger_degrees(m_side);
    pose(m_playing ? m_time : 0);
}

void GuidePointer::play_highlight() {
    m_playing = true;
    m_time = 0;
    pose(0);
}

void GuidePointer::stop_highlight() {
    m_playing = false;
    pose(0);
}

void GuidePointer::pose(double t) {
    const double phase = std::fmod(t / cycle_seconds, 1.0);
    const double breathe = 0.5 - 0.5 * std::cos(phase * 2 * pi);
    m_ring->scale = {1 - 0.12 * breathe, 1 - 0.12 * breathe};
    m_wave->scale = {1 + 0.7 * phase, 1 + 0.7 * phase};
    m_wave->opacity = m_playing ? 0.8 * (1 - phase) : 0;
    // The tap: the finger presses in on the first half of the cycle and lifts again.
    const double tap = std::sin(std::min(phase * 2, 1.0) * pi);
    m_finger->position = m_rest - m_side * (tap_depth * tap);
}

void GuidePointer::process(double dt) {
    if (!m_playing) return;
    m_time += dt;
    pose(m_time);
}

void GuidePointer::describe(nlohmann::json& out) const {
    engine::Node::describe(out);
    out["animation"] = m_playing ? "highlight" : "";
}

}  // namespace game
