/*
 * Shows one currency reward at a time on a band that slides in, waits and slides back out. A
 * reward event or a direct call reaches show_reward, which plays the sound, sets icon and amount,
 * and restarts the run coroutine that moves the band. The number is kept beside its text, so a
 * display change can write it again without a new message.
 */
#include "core/RewardBanner.h"

#include <nlohmann/json.hpp>

#include "art/ArtSet.h"
#include "core/HubEvents.h"
#include "core/Ledger.h"
#include "core/SoundManager.h"
#include "engine/scene/Tween.h"

namespace game {

namespace {
// The resting place between messages, 278 to the right of shown_x (482).
constexpr double hidden_x = 760;
}

RewardBanner::RewardBanner(HubEvents& events, Ledger& ledger, SoundManager& sound, const ArtSet& art)
    : engine::Control("RewardBanner", {shown_rect.w, shown_rect.h}), m_ledger(ledger), m_sound(sound), m_art(art) {
    canvas_layer = 29;
    position = {hidden_x, shown_rect.y};
    auto* box = add<engine::Panel>("BannerBox", size, engine::Color(10, 20, 48));
    box->radius = shown_rect.h / 2;
    box->edge = engine::Color(255, 206, 90, 190);
    m_icon = add<engine::TextureRect>("Icon");
    m_icon->set_rect({12, 4, 36, 36});
    m_amount = add<engine::Label>("Amount", "", 30);
    // Starts past the icon, which ends at 48, and ends at 58 + 190 = 248, leaving the 12 on the
    // right that the icon has on the left.
    m_amount->set_rect({58, -4, shown_rect.w - 70, shown_rect.h});
    m_amount->style.color = engine::Color(255, 214, 102);
    m_amount->style.bold = true;
    events.send_reward_msg.connect(life(), [this](int id, double num) { show_reward(id, num); });
    ledger.on_display_change(life(), [this] { m_amount->text = m_ledger.number_text(m_shown_num); });
}

void RewardBanner::show_reward(int currency_id, double currency_num) {
    m_sound.play_sfx("GetItem");
    // Currency ids count from 1 and frames from 0, so id 1 shows frame 0.
    m_frame = currency_id - 1;
    m_icon->texture = m_art.photo_frames.frame("currency_icon", m_frame);
    m_shown_num = currency_num;
    m_amount->text = m_ledger.number_text(currency_num);
    // The latest message owns the banner's timing.
    stop_tasks();
    // The earlier run has to be stopped by now: left waiting, it would slide the band out during
    // the new message's stay.
    start(run());
}

engine::Task RewardBanner::run() {
    // Drops a slide still under way, so two tweens do not pull at the position. The new one starts
    // from where the band stands, and a message during the slide out turns it back.
    kill_tweens();
    auto* in = create_tween();
    in->property(this, engine::Tween::Property::Position, engine::Vec2{shown_x, position.y}, slide_seconds,
                 engine::Ease::QuadOut);
    co_await engine::next(in->finished);
    co_await wait(stay_seconds);
    auto* out = create_tween();
    out->property(this, engine::Tween::Property::Position, engine::Vec2{hidden_x, position.y}, slide_seconds,
                  engine::Ease::QuadIn);
}

void RewardBanner::describe(nlohmann::json& out) const {
    engine::Control::describe(out);
    out["text"] = m_amount->text;
    out["frame"] = m_frame;
}

}  // namespace game
