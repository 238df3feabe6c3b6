/*
 * Pays the player for time away and keeps the saved figures this rests on. While the game runs,
 * slots report their rates into m_outputs; save_state writes their sum and a leave stamp to the
 * player record, on a repeating schedule, on the exit event and on leave notices. At construction,
 * and on a resume that follows a leave, show_if_away prices the absence from those two figures,
 * adds it to the unclaimed income in the record and opens the dialog. Either button ends in claim,
 * which hands the amount to pay for one commit of coins and cleared income.
 */
#include "mining/OfflineIncomeDialog.h"

#include <utility>

#include <algorithm>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "art/ArtSet.h"
#include "core/AdService.h"
#include "core/Buffs.h"
#include "core/Currency.h"
#include "core/DailyReset.h"
#include "core/HubEvents.h"
#include "core/Ledger.h"
#include "core/RunState.h"
#include "core/SoundManager.h"
#include "core/TableCommit.h"
#include "core/Tables.h"
#include "core/UiStyle.h"
#include "core/VideoResults.h"
#include "core/VideoReward.h"
#include "core/records/JsonNumber.h"
#include "core/records/LoadMine.h"
#include "core/records/PlayerRecord.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Timer.h"
#include "engine/scene/Tween.h"
#include "engine/ui/RichText.h"
#include "mining/CurrencyBar.h"
#include "mining/OfflineAbsence.h"

namespace game {

namespace {
// At 640 wide in a width of 750 the panel starts at x 55. The two 280 wide choice boxes at 28 and
// 332 leave 24 between them and 28 at either side, so a new width means new box positions.
constexpr engine::Vec2 main_size{640, 700};

engine::Label* add_label(engine::Node& parent, const char* name, const std::string& text, engine::Rect r,
                         double font, engine::Color color, bool bold = false) {
    auto* l = parent.add<engine::Label>(name, text, font);
    l->set_rect(r);
    l->style.align = engine::TextAlign::Center;
    l->style.color = color;
    l->style.bold = bold;
    return l;
}
}  // namespace

OfflineIncomeDialog::OfflineIncomeDialog(const MiningParts& parts)
    : SlideInPanel(parts.art, parts.sound, {"OfflineIncomeDialog", "OffBackShadow", "OffTitle", "OffMainSection"},
                   {250, 110, {(750 - main_size.x) / 2, 380, main_size.x, main_size.y}}),
      m_parts(parts) {
    closes_on_shadow = true;
    // Over the currency bar, whose presses would open panels under the dialog.
    canvas_layer = CurrencyBar::layer + 1;
    build();
    parts.ledger.on_display_change(life(), [this] {
        m_income_plain->text = m_parts.ledger.number_text(m_pending);
        m_income_ad->text = m_parts.ledger.number_text(with_video());
        refresh_output_label();
    });
    // on_triple_pressed disables the button when it sends a request, so the first handler has to
    // give it back; the second pays the video amount through the same claim as the plain button.
    m_ad = std::make_unique<AdRequest>(parts.ads, *this, AdRequest::Handlers{
        [this] { m_triple->set_disabled(false); },
        [this] { claim(true); },
        nullptr,
    });
    parts.events.avg_time_output.connect(life(), [this](int planet_id, int order, double rate) { on_output(planet_id, order, rate); });
    parts.events.queue_mineral.connect(life(), [this](int planet_id) {
        m_outputs.drop_planet(planet_id);
        if (m_label_from_live) refresh_output_label();
    });
    // A new cap counts from the next absence: an amount already offered was cut with the old cap
    // and is not worked out again.
    parts.events.update_task_list.connect(life(), [this](int type) {
        if (buff_type(type) == BuffType::offline_cap) refresh_cap();
    });
    parts.events.exit_game.connect(life(), [this] { save_leave(false); });
    parts.app_notice.connect(life(), [this](engine::AppNotice n) { on_notice(n); });
    // The order counts: show_if_away needs the cap, the widgets and m_ad, and has to read the
    // stored rate and leave stamp before the first alive stamp writes over them.
    refresh_cap();
    show_if_away();
    schedule_alive_stamp();
}

void OfflineIncomeDialog::schedule_alive_stamp() {
    // A run that ends without a notice (a crash, a killed process) must not be paid later as
    // time away: the moment of leaving is stamped while the game runs, too. An absence that
    // waits to be claimed is in the record already.
    schedule(alive_stamp_seconds, [this] {
        save_state(true, false);
        schedule_alive_stamp();
    });
}

void OfflineIncomeDialog::build() {
    const ArtSet& art = m_parts.art;
    auto* ribbon = title()->add<engine::Panel>("Ribbon", engine::Vec2{440, 100}, engine::Color(60, 36, 8, 235));
    ribbon->position = {155, 5};
    ribbon->radius = 50;
    ribbon->edge = palette::gold_light.with_alpha(220);
    ribbon->edge_width = 3;
    auto* heading = add_label(*ribbon, "TitleLabel", "离线收益", {0, 0, 440, 100}, 52, palette::gold_light, true);
    heading->style.outline = engine::Color(70, 30, 0, 255);

    engine::Panel* body = main_section();

    // The 420 square at (110, -20) has its middle at (320, 190), which is the coin's position
    // below; move one and the other has to follow.
    m_glow = body->add<engine::TextureRect>("BgGuang", art.effects.frame("glow_rays", 0), engine::Vec2{420, 420});
    m_glow->position = {110, -20};
    m_glow->tint = engine::Color(255, 214, 110, 200);
    m_coin = body->add<engine::AnimatedSprite>("CoinAnima", &art.effects);
    m_coin->position = {320, 190};
    m_coin->size = {150, 150};
    m_coin->configure("coin", 10, engine::Playback::Loop);
    m_coin->frame_changed.connect(life(), [this](int f) { on_coin_frame(f); });
    m_coin->play("coin");

    add_label(*body, "OffHint", "离线期间，虫群仍在辛勤采矿", {0, 330, main_size.x, 44}, 30, palette::text);
    m_away = add_label(*body, "OffAway", "", {0, 374, main_size.x, 40}, 26, palette::muted);

    auto* plain = build_choice(*body, 28, "直接领取", false);
    m_income_plain = plain->find_as<engine::Label>("IncomeNum0");
    m_close = plain->add<engine::Button>("OffCloseButton", "领取", engine::Vec2{230, 84});
    m_close->position = {25, 148};
    style_plain_button(*m_close, art);
    m_close->text_style.size = 34;
    m_close->pressed.connect(life(), [this] { claim(false); });

    auto* ad = build_choice(*body, 332, "看视频 ×5", true);
    m_income_ad = ad->find_as<engine::Label>("IncomeNum");
    m_ad_caption = ad->find_as<engine::Label>("Caption");
    m_triple = ad->add<engine::Button>("TripleIncome", "5倍领取", engine::Vec2{230, 84});
    m_triple->position = {25, 148};
    style_gold_button(*m_triple, art);
    m_triple->text_style.size = 34;
    m_triple->text_style.bold = true;
    m_triple->pressed.connect(life(), [this] { on_triple_pressed(); });
}

engine::Control* OfflineIncomeDialog::build_choice(engine::Control& parent, double x, const char* caption, bool gold) {
    auto* box = parent.add<engine::Panel>(gold ? "AdChoice" : "PlainChoice", engine::Vec2{280, 256},
                                          gold ? engine::Color(64, 42, 10, 200) : engine::Color(8, 16, 40, 200));
    box->position = {x, 424};
    box->radius = 20;
    box->edge = gold ? palette::gold_light.with_alpha(200) : palette::edge;
    add_label(*box, "Caption", caption, {0, 10, 280, 40}, 28, gold ? palette::gold_light : palette::muted, gold);
    auto* icon = box->add<engine::TextureRect>("CoinIcon", m_parts.art.photo_frames.frame("currency_icon", star_coin_id - 1),
                                               engine::Vec2{48, 48});
    icon->position = {24, 72};
    auto* num = add_label(*box, gold ? "IncomeNum" : "IncomeNum0", "0", {76, 62, 190, 68}, gold ? 46 : 40,
                          palette::gold_light, true);
    num->style.align = engine::TextAlign::Left;
    num->style.outline = engine::Color(60, 30, 0, 200);
    return box;
}

// A buff value of 3 gives 60 + 3 * 60 = 240 paid minutes at most for one absence.
void OfflineIncomeDialog::refresh_cap() { m_cap_minutes = offline_cap_minutes(buff_type_value(m_parts.tables, BuffType::offline_cap)); }

// The first accepted report switches the label from the stored rate to the live sum. A refused
// report with a usable rate passes silently; only a negative or non-finite one is logged.
void OfflineIncomeDialog::on_output(int planet_id, int mine_order_id, double rate) {
    if (!m_outputs.report(planet_id, mine_order_id, rate, m_parts.tables.read<LoadMine>())) {
        if (!std::isfinite(rate) || rate < 0)
            m_parts.log.line("offline income: ignored output " + std::to_string(rate) + " of planet " +
                             std::to_string(planet_id) + " slot " + std::to_string(mine_order_id));
        return;
    }
    m_label_from_live = true;
    refresh_output_label();
}

void OfflineIncomeDialog::show_if_away() {
    PlayerRecord player = m_parts.ledger.player();
    m_stored_rate = player.s_output_sum;
    m_label_from_live = false;
    refresh_output_label();
    // A damaged record's negative amount owes nothing and takes nothing from a new absence.
    player.offline_income = std::max(0.0, player.offline_income);
    // With zero as the first argument std::max also turns NaN into zero, because 0 < NaN is false;
    // the other way round NaN would stay.
    player.offline_minutes = std::max(0.0, player.offline_minutes);
    const double earlier_minutes = player.offline_minutes;
    const double minutes_away = offline_minutes_away(m_parts.clock.now(), player.exit_time);
    if (const auto minutes = offline_paid_minutes(m_parts.clock.now(), player.exit_time, player.s_output_sum, m_cap_minutes)) {
        // The absence is taken as soon as it is offered: added to what waits unclaimed, with
        // the leave stamp moved on in the same save, so that neither a stop nor a clock set
        // back offers it again, and a close before the claim keeps it.
        player.offline_income += offline_income(*minutes, player.s_output_sum);
        // At 2 coins a second, 100 minutes away under a cap of 60 adds 60 minutes and 60 * 2 * 60
        // = 7200 coins, on top of whatever was still unclaimed.
        player.offline_minutes += *minutes;
        stamp_exit_time(player, m_parts.clock.now(), true);
        m_parts.ledger.save_player(player);
    } else if (m_claimable) {
        return;  // no new absence: the dialog on show keeps its amount
    }
    if (!(player.offline_income > 0) || !std::isfinite(player.offline_income)) return;
    m_pending = player.offline_income;
    m_minutes = player.offline_minutes;
    m_claimable = true;
    m_income_plain->text = m_parts.ledger.number_text(m_pending);
    m_income_ad->text = m_parts.ledger.number_text(with_video());
    // Where the video's cap holds the amount under five times, neither the caption nor the
    // button may promise five.
    const bool five_times = with_video() >= m_pending * ad_factor;
    m_triple->text = five_times ? "5倍领取" : "广告领取";
    m_ad_caption->text = five_times ? "看视频 ×5" : "看视频额外领取";
    // What waited from before is counted in the minutes it pays, not in time away.
    m_away->text = earlier_minutes > 0 ? offline_away_text(m_minutes, m_minutes) : offline_away_text(minutes_away, m_cap_minutes);
    // A resume can bring the player here while a video request is still out; the button must then
    // stay disabled so that no second one is sent.
    m_triple->set_disabled(m_ad->awaiting());
    open();
}

double OfflineIncomeDialog::with_video() {
    // The cap limits only the video's extra, not the base. With a factor of 5 and 1000 pending the
    // extra would be 4000; a cap of 2500 makes the total 3500.
    return m_pending + std::min(m_pending * (ad_factor - 1), video_coin_cap(m_parts.state, m_parts.ledger));
}

// m_claimable drops before anything is paid, so a plain press and a video result for the same
// amount cannot both pay. The event carries seconds: 47 minutes go out as 2820.
bool OfflineIncomeDialog::claim(bool video) {
    if (!m_claimable) return false;
    m_claimable = false;
    m_ad->cancel();
    m_triple->set_disabled(false);
    pay(video ? with_video() : m_pending);
    m_parts.events.offline_paid.emit(m_minutes * 60);
    close();
    return true;
}

void OfflineIncomeDialog::pay(double amount) {
    // One commit for the coins, the end of the unclaimed income and the count of the video
    // that paid it: a stop right after must not find the same absence again.
    TableCommit tx(m_parts.tables);
    PlayerRecord player = m_parts.ledger.player(tx);
    double* coins = currency_field(player, star_coin_id);
    if (std::isfinite(amount) && amount > 0) *coins += amount;
    // player is a local copy, so returning here leaves the stored balance and the unclaimed income
    // as they were.
    if (!std::isfinite(*coins)) {
        m_parts.log.line("offline income: payment of " + std::to_string(amount) + " would overflow; not paid");
        return;
    }
    player.offline_income = 0;
    player.offline_minutes = 0;
    stamp_exit_time(player, m_parts.clock.now(), true);
    m_parts.ledger.save_player(player, tx);
    m_parts.videos.stage_count(tx);
    // The currency event waits for the commit, so listeners are not told of coins that were not
    // saved.
    if (!tx.commit()) return;
    m_parts.events.update_currency.emit(star_coin_id, *coins);
}

void OfflineIncomeDialog::save_leave(bool explore) { save_state(explore, true); }

// Saves what the next absence is paid from: the live sum replaces the stored rate, and the stamp
// marks the moment. The explore time is stamped only on request, which the exit event does not
// make.
void OfflineIncomeDialog::save_state(bool explore, bool leaving) {
    PlayerRecord player = m_parts.ledger.player();
    player.s_output_sum = m_outputs.sum();
    stamp_exit_time(player, m_parts.clock.now(), leaving);
    if (explore) stamp_explore_time(player, explore_time_left(player.explore_left_time), m_parts.clock.now());
    m_parts.ledger.save_player(player);
}

// The three leave notices are treated alike, and a save on each is needed because the process may
// end with no further notice.
void OfflineIncomeDialog::on_notice(engine::AppNotice notice) {
    switch (notice) {
        case engine::AppNotice::Back:
        case engine::AppNotice::Close:
        case engine::AppNotice::Pause:
            save_leave(true);
            m_left = true;
            break;
        case engine::AppNotice::Resume:
            on_resume();
            break;
    }
}

// The payment and the explore catch-up run only after a recorded leave, while the daily reset runs
// on every resume. Payment comes first.
void OfflineIncomeDialog::on_resume() {
    // A resume with no leave before it (a repeated notice) has no time away to pay again.
    const bool was_away = std::exchange(m_left, false);
    if (was_away) show_if_away();
    daily_reset(m_parts.tables, m_parts.ledger, m_parts.clock.now(), VersionStamp::Leave);
    if (was_away && m_explore_catch_up) m_explore_catch_up();
}

void OfflineIncomeDialog::on_triple_pressed() {
    if (!m_claimable || m_triple->is_disabled()) return;
    m_triple->set_disabled(true);
    m_ad->request(ad_tag);
}

// Swells the coin to 1.1 over 0.2 seconds from frame 3 and snaps it back at frame 0, so each loop
// starts at normal size.
void OfflineIncomeDialog::on_coin_frame(int frame) {
    if (frame == 3) {
        auto* t = create_tween();
        t->property(m_coin, engine::Tween::Property::Scale, engine::Vec2{1.1, 1.1}, 0.2, engine::Ease::QuadOut);
    } else if (frame == 0) {
        m_coin->scale = {1, 1};
    }
}

void OfflineIncomeDialog::process(double dt) {
    if (!visible) return;
    // Rotation is kept in degrees while the speed constant is in radians, hence the factor 180 /
    // pi.
    m_glow->rotation += glow_radians_per_second * 180 / std::numbers::pi * dt;
    if (m_glow->rotation >= 360) m_glow->rotation -= 360;
}

void OfflineIncomeDialog::on_enter_tree() {
    SlideInPanel::on_enter_tree();
    // The output label belongs to a panel made after this one: show the figure once it exists.
    refresh_output_label();
}

void OfflineIncomeDialog::set_output_display(std::function<void(const std::string&)> show) {
    m_show_output = std::move(show);
    refresh_output_label();
}

void OfflineIncomeDialog::show_output_label(double rate) {
    if (m_show_output) m_show_output(output_rate_text(m_parts.ledger.number_text(rate)));
}

void OfflineIncomeDialog::refresh_output_label() { show_output_label(m_label_from_live ? m_outputs.sum() : m_stored_rate); }

// A missing callback and a callback with no answer both fall back to the stored value; an answer
// of zero counts as an answer and is kept.
double OfflineIncomeDialog::explore_time_left(double stored) {
    const std::optional<double> left = m_explore_time_left ? m_explore_time_left() : std::nullopt;
    return left ? *left : stored;
}

void OfflineIncomeDialog::describe(nlohmann::json& out) const {
    SlideInPanel::describe(out);
    out["pending"] = json_number(m_pending);
    out["minutes"] = json_number(m_minutes);
    out["cap_minutes"] = json_number(m_cap_minutes);
    out["claimable"] = m_claimable;
    // This is the live sum, which can differ from the label while that still shows the stored
    // rate.
    out["s_output_sum"] = json_number(m_outputs.sum());
}

}  // namespace game
