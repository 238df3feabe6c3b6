/*
 * Keeps running play statistics by listening to game events, and writes them to their own file in
 * the data directory. Counters change through on_balance() and count(), which mark the figures
 * dirty; process() adds play time and decides when to save. Leaving the game, or an app notice
 * other than Resume, saves at once.
 */
#include "core/StatsKeeper.h"

#include <nlohmann/json.hpp>

#include "core/Currency.h"
#include "core/HubEvents.h"
#include "core/Ledger.h"
#include "core/SaveStore.h"
#include "core/records/TableInfo.h"
#include "engine/sdk/StoreSdk.h"

namespace game {
namespace {
constexpr double save_every = 30;
constexpr double save_after_change = 1;
}  // namespace

StatsKeeper::StatsKeeper(const StatsKeeperParts& parts)
    : engine::Node("StatsKeeper"), m_parts(parts), m_path(save_path_for(parts.data_dir, PlayStats::file_name)) {
    if (auto doc = parts.store.load_own_file(m_path)) m_stats = play_stats_from_json(*doc);
    const PlayerRecord player = parts.ledger.player();
    // Starts from the ledger's balances, so the first update counts as a change and not as the
    // whole balance being earned or spent.
    for (int id = 1; id <= currency_count; ++id) m_balances[id] = currency_balance(player, id);

    parts.events.update_currency.connect(life(), [this](int currency, double balance) { on_balance(currency, balance); });
    parts.events.queue_mineral.connect(life(), [this](int) { count(&PlayStats::planets_given_up); });
    parts.events.update_task_list.connect(life(), [this](int) { count(&PlayStats::buffs_bought); });
    parts.sdk.ad_result.connect(life(), [this](int code) {
        if (code == 205) count(&PlayStats::videos_watched);
    });
    parts.app_notice.connect(life(), [this](engine::AppNotice n) {
        // Other notices may be the last chance to write before the app is ended, so they do not
        // wait for the timer.
        if (n != engine::AppNotice::Resume) save();
    });
    parts.events.exit_game.connect(life(), [this] { save(); });
    parts.events.battle_over.connect(life(), [this](int won) { count(won != 0 ? &PlayStats::battles_won : &PlayStats::battles_lost); });
    parts.events.offline_paid.connect(life(), [this](double seconds) { count(&PlayStats::time_away_paid, seconds); });
}

void StatsKeeper::on_enter_tree() {
    // The connection lasts as long as the node, not its stay in the tree; a second one on re-entry
    // would count each planet twice.
    if (m_counting_planets) return;
    m_counting_planets = true;
    m_parts.events.get_planet_index.connect(life(), [this](const Planet&) { count(&PlayStats::planets_taken); });
}

void StatsKeeper::on_balance(int currency, double balance) {
    if (currency < 1 || currency > currency_count) return;
    // Events carry the new balance, so the amount is the difference from the last one seen:
    // explore points going from 500 to 470 give -30 and add 30 explorations.
    const double change = balance - m_balances[currency];
    m_balances[currency] = balance;
    // Star coins count when gained, explore points and boxes when spent; moves the other way only
    // update the stored balance.
    if (currency == star_coin_id && change > 0) {
        m_stats.add_star_coin(change);
        m_dirty = true;
    } else if (currency == explore_point_id && change < 0) {
        count(&PlayStats::explorations, -change);
    } else if (currency >= low_box_id && currency <= high_box_id && change < 0) {
        count(&PlayStats::boxes_opened, -change);
    }
}

void StatsKeeper::count(double PlayStats::*counter, double amount) {
    m_stats.*counter += amount;
    m_dirty = true;
}

void StatsKeeper::save() {
    // Tried again at the next change or the next half minute, not every frame: a full disk
    // would tell the player each time.
    m_parts.store.save_json_file(m_path, to_json(m_stats));
    m_dirty = false;
    m_since_save = 0;
}

void StatsKeeper::process(double dt) {
    // Play time does not mark the figures dirty, or the file would be written every second.
    m_stats.add_play_time(dt);
    m_since_save += dt;
    // A change 0.4 s after a save waits until 1 s has passed, so a burst shares one write; a
    // change 10 s after is written at the next call. With no change, play time is still saved
    // every 30 s.
    if (m_since_save >= save_every || (m_dirty && m_since_save >= save_after_change)) save();
}

}  // namespace game
