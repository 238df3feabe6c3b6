#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/records/Intensify.h"
#include "core/records/MineKind.h"
#include "core/records/Ore.h"
#include "engine/gfx/Geometry.h"
#include "tools/simulate/CampaignBot.h"
#include "tools/simulate/MineChoices.h"
#include "tools/simulate/PlaySession.h"
#include "tools/simulate/Progress.h"
#include "tools/simulate/SimOptions.h"

namespace game::sim {

// How long the bot means to wait before its next look, and whether it may leave the game
// meanwhile (nothing runs that only counts while the game is open, such as a build).
struct Wait {
    double seconds = 1;
    bool may_leave = false;
};

// A simple greedy player. Each turn it clears what covers the screen, harvests, buys the
// affordable mine step that pays for itself soonest, spends explore points, buys buffs
// with its star dust, claims the collection book and fights the campaign (CampaignBot);
// all through presses on controls.
// A control that is not in the build makes it skip that action, noted once.
class GreedyBot {
public:
    GreedyBot(PlaySession& session, const SimOptions& options);

    Wait play_turn();
    // Back after a stretch away: take the offline income.
    void on_return();
    // Harvests every pool, so nothing lies in the views while away.
    void harvest_all();

    const BotCounters& counters() const { return m_counters; }
    // Everything bought so far: mine steps, buffs, units, evolutions, planets, sink offers.
    int purchases() const;
    const CampaignFigures& figures() const { return m_figures; }
    // Game times of every unlock, upgrade and buff bought, in order.
    const std::vector<double>& purchase_times() const { return m_purchase_times; }
    // Actions skipped because their controls are missing, and other remarks.
    std::vector<std::string> notes() const;
    // Minutes of offline income the game pays at most, from the type-5 buff.
    double offline_cap_seconds();

private:
    void dismiss_covers();
    void take_offline_income();
    void track_builds();
    void harvest_due();
    bool harvest_planet(int planet_id, int bar_position);
    bool show_planet(int planet_id, int bar_position);
    std::vector<MineChoice> choices();
    double pools();
    void buy_mines();
    bool unlock(const MineChoice& c);
    bool upgrade(const MineChoice& c);
    void close_upgrade_popup();
    void finish_build_by_video(const MineChoice& c);
    bool watch_video();

    bool exploration_due();
    // Past the first hours of play: the player only looks in now and then.
    bool in_visits();
    bool can_take_planet();
    // Gas kept back from planets and shop offers for a unit the campaign needs first.
    double gas_reserve();
    // Worth of `amount` of `currency` from an event, in about minutes of play.
    double reward_worth(int currency, double amount);
    bool wants_planet();
    void explore();
    bool run_one_exploration();
    void answer_event();
    void handle_planet_find();
    double planet_income(int planet_id);
    void leave_exploration();

    bool buffs_due();
    void buy_buffs();
    double buff_weight(const Intensify& record);

    bool book_due();
    void claim_book();
    void claim_list(const std::string& tab, const std::string& list, const std::string& entry_prefix);

    // Once a game day: the shop's offers the bot can pay for, and the video tiers.
    bool shop_due();
    void visit_shop();
    bool take_offer(int k);
    // Whenever boxes wait: every kind opened, the score bonus claimed.
    bool boxes_due();
    void open_boxes();
    bool disabled(const std::string& path);
    // The star-coin exchange: what the campaign lacks, with coins no mine step is waiting for.
    bool exchange_due();
    void use_exchange();
    bool wanted_from_exchange(int currency);
    double coins_kept_for_mines();
    // Ores a hidden unit still lacks: kept empty while playing on, so the opening stays as tuned.
    std::set<int> wanted_ores();
    // The exchange offers the campaign wants and their prices, for a stall line.
    std::string exchange_shortfall();

    engine::Vec2 free_point_outside(const std::string& path);
    void note(const std::string& key, const std::string& text);

    PlaySession& m_s;
    SimOptions m_options;
    BotCounters m_counters;
    CampaignFigures m_figures;
    CampaignBot m_campaign{m_s, m_counters, m_figures};
    std::vector<double> m_purchase_times;
    std::vector<std::string> m_notes;
    std::set<std::string> m_noted;
    std::vector<MineKind> m_kinds;
    std::vector<Ore> m_ore_values;
    std::map<int, int> m_building;  // planet id -> slot being built
    std::string m_open_popup;       // slot path whose upgrade popup is open
    double m_last_harvest = -1e9;
    double m_last_explore = -1e9;
    bool m_explore_missing = false;
    bool m_buffs_missing = false;
    bool m_book_missing = false;
    int m_book_seen = 1;  // found planets + ores at the last claim
    double m_last_book = -1e9;
    int m_missing_uplevel = 0;
    long long m_shop_day = -1;  // UTC day of the last shop visit
    bool m_shop_missing = false;
    bool m_boxes_missing = false;
    double m_last_boxes = -1e9;
    bool m_exchange_missing = false;
    double m_last_exchange = -1e9;
};

}  // namespace game::sim
