/*
 * Covers the screen while the SDK reports a video showing, with a countdown, a progress bar and a
 * moving picture. process asks the SDK for its state and sets visible, which hit_test and
 * on_pointer then use to decide whether presses are taken. Countdown and bar follow the SDK's time
 * left, while m_time only moves the drawing.
 */
#include "core/VideoOverlay.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "art/ArtSet.h"
#include "core/UiStyle.h"
#include "engine/sdk/StoreSdk.h"

namespace game {

namespace {
constexpr engine::Rect screen_rect{75, 430, 600, 380};
constexpr int orbit_count = 8;
}  // namespace

VideoOverlay::VideoOverlay(const engine::StoreSdk& sdk, const ArtSet& art)
    : engine::Control("VideoOverlay", {750, 1334}), m_sdk(sdk) {
    canvas_layer = 60;
    visible = false;
    mouse_filter = MouseFilter::Stop;
    // The showing takes a back request as it takes a press: nothing beneath closes meanwhile.
    on_back = [] {};
    auto* caption = add<engine::Label>("VideoCaption", "奖励视频", 34);
    caption->set_rect({0, 330, 750, 60});
    caption->style.align = engine::TextAlign::Center;
    caption->style.color = palette::muted;
    m_countdown = add<engine::Label>("VideoCountdown", "", 44);
    m_countdown->set_rect({0, 850, 750, 70});
    m_countdown->style.align = engine::TextAlign::Center;
    m_countdown->style.bold = true;
    m_countdown->style.color = palette::gold_light;
    m_countdown->style.outline = engine::Color(60, 30, 0, 220);
    m_bar = add<engine::ProgressBar>("VideoProgress", engine::Vec2{480, 22});
    m_bar->position = {135, 940};
    // The bar is fed a share from 0 to 1, not seconds.
    m_bar->max_value = 1;
    m_bar->back_texture = art.ui.frame("bar_back", 0);
    m_bar->fill_texture = art.ui.frame("bar_fill_gold", 0);
    auto* hint = add<engine::Label>("VideoHint", "看完即可领取奖励", 28);
    hint->set_rect({0, 990, 750, 50});
    hint->style.align = engine::TextAlign::Center;
    hint->style.color = palette::text;
}

void VideoOverlay::process(double dt) {
    const engine::StoreSdk& sdk = m_sdk;
    const bool showing = sdk.showing_video();
    if (!showing) {
        visible = false;
        // Forgotten between showings, so that the next one measures its own length.
        m_length = 0;
        return;
    }
    const double left = std::max(0.0, sdk.video_time_left());
    // Must run before visible is set, as a hidden overlay marks the start of a showing. Taking
    // over a larger time left keeps the bar from going below 0.
    if (!visible || left > m_length) m_length = left;
    visible = true;
    m_time += dt;
    // Rounded up, so 0.2 s left still reads 1 and 0 appears only when the time is up.
    m_countdown->text = "广告播放中 " + std::to_string(static_cast<int>(std::ceil(left)));
    // With a length of 15 s and 6 s left the value is 1 - 6 / 15 = 0.6. A length of 0 counts as
    // full, which avoids dividing by zero.
    m_bar->value = m_length > 0 ? 1 - left / m_length : 1;
}

bool VideoOverlay::hit_test(engine::Vec2 global) const { return visible && global_rect().contains(global); }

void VideoOverlay::draw(engine::Renderer& r) const {
    using engine::Color;
    r.fill_rect(global_rect(), Color(2, 4, 14, 242));
    // The "video": a framed screen with a slowly drifting glow, and a ring of hive cells
    // that chase one another round a play mark.
    r.fill_rect(screen_rect, Color(10, 18, 44, 255), 24);
    // Swings up to 120 to either side; the second glow moves the opposite way at 0.7 of that, up
    // to 84.
    const double drift = std::sin(m_time * 0.8) * 120;
    r.fill_circle({screen_rect.center().x + drift, screen_rect.center().y - 30}, 150, Color(95, 205, 228, 28));
    r.fill_circle({screen_rect.center().x - drift * 0.7, screen_rect.center().y + 40}, 110, Color(255, 209, 102, 24));
    r.stroke_rect(screen_rect, palette::edge, 3, 24);
    const engine::Vec2 c = screen_rect.center();
    for (int i = 0; i < orbit_count; ++i) {
        const double a = m_time * 2.4 + i * 2 * std::numbers::pi / orbit_count;
        // Goes from 0 to 7/8 round the ring and shifts by one cell 8 times a second. It sets size
        // and opacity together: radius 10 to 15.25, alpha 90 to 230.
        const double lag = static_cast<double>((i + static_cast<int>(m_time * 8)) % orbit_count) / orbit_count;
        const engine::Vec2 p{c.x + std::cos(a) * 120, c.y + std::sin(a) * 120};
        r.fill_circle(p, 10 + 6 * lag, palette::accent.with_alpha(static_cast<std::uint8_t>(90 + 160 * lag)));
    }
    // Play mark: a triangle of short strokes.
    const double pulse = 1 + 0.06 * std::sin(m_time * 5);
    // The corners scale about c by 0.94 to 1.06, so the mark beats in place.
    const engine::Vec2 a{c.x - 26 * pulse, c.y - 36 * pulse}, b{c.x - 26 * pulse, c.y + 36 * pulse},
        d{c.x + 40 * pulse, c.y};
    r.fill_circle(c, 62 * pulse, Color(255, 255, 255, 30));
    r.line(a, b, palette::gold_light, 8);
    r.line(b, d, palette::gold_light, 8);
    r.line(d, a, palette::gold_light, 8);
}

void VideoOverlay::describe(nlohmann::json& out) const {
    engine::Control::describe(out);
    // Set after the base class has written its part, so the countdown is what stands under this
    // key.
    out["text"] = m_countdown->text;
}

}  // namespace game
