#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/AdRequest.h"
#include "core/SlideInPanel.h"
#include "engine/gfx/AnimatedSprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "mining/MiningParts.h"
#include "mining/OfflineOutputTable.h"

namespace game {


// The offline income dialog, a fixed panel of the main screen alive for the whole run. It
// keeps the live output of every built slot and the output label, records the moment of
// leaving, and on coming back offers the income for the time away: plain through
// `OffCloseButton`, five-fold through a rewarded video on `TripleIncome`. An absence is taken
// into the player record's unclaimed income when it is offered (with `exit_time` moved on in
// the same save), and waits there across a close or a stop until it is claimed once.
class OfflineIncomeDialog : public SlideInPanel {
public:
    static constexpr double glow_radians_per_second = 0.1;
    static constexpr int ad_factor = 5;
    static constexpr const char* ad_tag = "离线收益";

    explicit OfflineIncomeDialog(const MiningParts& parts);
    const char* type_name() const override { return "OfflineIncomeDialog"; }

    // Offers the income for the time since `exit_time`, if there is any to offer.
    void show_if_away();
    // What a back request, close request or pause saves; `explore` also saves the explore
    // timer's time left (`exit_game` does not).
    void save_leave(bool explore);
    // Run on resume after the dialog and the daily reset: the explore timer adds the
    // points earned away. Set by whoever owns that timer.
    void set_explore_catch_up(std::function<void()> fn) { m_explore_catch_up = std::move(fn); }
    // Shows the output figure where the game wants it (the currency bar's label).
    void set_output_display(std::function<void(const std::string&)> show);
    // The explore timer's time left, saved on leaving; nothing: the stored value stays.
    void set_explore_time_left(std::function<std::optional<double>()> time_left) { m_explore_time_left = std::move(time_left); }
    static constexpr double alive_stamp_seconds = 30;

    double live_output_sum() const { return m_outputs.sum(); }
    double live_planet_output(int planet_id) const { return m_outputs.planet_sum(planet_id); }
    double cap_minutes() const { return m_cap_minutes; }
    double pending_income() const { return m_pending; }
    bool is_claimable() const { return m_claimable; }

    void process(double dt) override;
    void on_enter_tree() override;
    void describe(nlohmann::json& out) const override;

private:
    MiningParts m_parts;
    void build();
    engine::Control* build_choice(engine::Control& parent, double x, const char* caption, bool gold);
    void refresh_cap();
    void on_output(int planet_id, int mine_order_id, double rate);
    void on_notice(engine::AppNotice notice);
    void on_resume();
    void schedule_alive_stamp();
    // `leaving` false: the stamp of a game still running.
    void save_state(bool explore, bool leaving);
    void on_triple_pressed();
    // Pays `factor` times the pending income once per showing and slides out.
    bool claim(bool video);
    // What the video pays: the income and up to four times more, no more than a video's cap.
    double with_video();
    void pay(double amount);
    // A press beside the dialog and a back request take the plain income, as the close
    // button does.
    void dismiss() override { claim(false); }
    void on_coin_frame(int frame);
    void show_output_label(double rate);
    void refresh_output_label();
    double explore_time_left(double stored);

    OfflineOutputTable m_outputs;
    std::unique_ptr<AdRequest> m_ad;
    std::function<void()> m_explore_catch_up;
    std::function<void(const std::string&)> m_show_output;
    std::function<std::optional<double>()> m_explore_time_left;
    double m_cap_minutes = 60;
    double m_pending = 0;
    double m_minutes = 0;
    double m_stored_rate = 0;
    bool m_label_from_live = false;
    bool m_claimable = false;
    bool m_left = false;  // a back, close or pause came since the last resume

    engine::TextureRect* m_glow = nullptr;
    engine::AnimatedSprite* m_coin = nullptr;
    engine::Label* m_away = nullptr;
    engine::Label* m_income_plain = nullptr;
    engine::Label* m_income_ad = nullptr;
    engine::Label* m_ad_caption = nullptr;
    engine::Button* m_triple = nullptr;
    engine::Button* m_close = nullptr;
};

}  // namespace game
