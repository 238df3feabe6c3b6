/*
 * Floats a value upward, fades it and frees the label when its tween ends. joinable finds a young
 * tip with the same text nearby, and add_one then raises its count in place of a second label.
 */
#include "mining/OutputTip.h"

#include <algorithm>
#include <cmath>

#include "core/UiStyle.h"
#include "engine/scene/Tween.h"
#include "mining/MineLabels.h"

namespace game {

namespace {
// Ores of one output come out within a frame or two and a carrier's width apart.
constexpr double join_progress = 0.1, join_dx = 160, join_dy = 60;
constexpr double design_width = 750, text_room = 130;
}  // namespace

OutputTip* OutputTip::joinable(engine::Node& layer, const std::string& value, engine::Vec2 at) {
    for (int i = 0; i < layer.child_count(); ++i) {
        auto* tip = dynamic_cast<OutputTip*>(layer.child(i));
        // A tip waiting for deletion is still a child of the layer, so it has to be skipped here.
        if (!tip || tip->is_queued_for_deletion() || tip->m_value != value || tip->m_progress > join_progress) continue;
        if (std::abs(tip->m_ore.x - at.x) < join_dx && std::abs(tip->m_ore.y - at.y) < join_dy) return tip;
    }
    return nullptr;
}

void OutputTip::add_one() {
    ++m_count;
    text = output_tip_text(m_value) + " ×" + std::to_string(m_count);
}

engine::Vec2 OutputTip::kept_on_screen(engine::Vec2 at) {
    // The limit is 750 - 130 + 20 = 640: an ore at 700 is treated as 640, and its text starts at
    // 620 with 130 units left.
    return {std::min(at.x, design_width - text_room - offset.x), at.y};
}

OutputTip::OutputTip(const std::string& value, engine::Vec2 at)
    : engine::Label("OutputTip", output_tip_text(value), 24), m_value(value), m_ore(at) {
    position = at + offset;
    size = {text_room + 20, 30};
    vcenter = false;
    style.bold = true;
    style.color = palette::gold_light;
    style.outline = engine::Color(40, 20, 0, 220);
    auto* t = create_tween();
    t->property(this, engine::Tween::Property::Position, position + engine::Vec2{0, -rise}, duration, engine::Ease::QuadOut);
    t->parallel().value(0.0, 1.0, duration, [this](double k) {
        // Kept for joinable, which refuses tips past a tenth of their course. Opacity holds until
        // 0.6, then falls evenly: 0.8 gives one half.
        m_progress = k;
        opacity = k < 0.6 ? 1.0 : 1.0 - (k - 0.6) / 0.4;
    });
    t->callback([this] { queue_free(); });
}

}  // namespace game
