#include "explore/ExploreTimer.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "core/Buffs.h"
#include "core/Currency.h"
#include "core/HubEvents.h"
#include "core/Ledger.h"
#include "core/TableCommit.h"
#include "core/Tables.h"
#include "core/records/PlayerRecord.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"

namespace game {

namespace {
double finite_or(double v, double fallback) { return std::isfinite(v) ? v : fallback; }
}  // namespace

ExploreTimer::ExploreTimer(const ExploreParts& parts)
    : engine::Timer("ExploreTimer", base_period, engine::Timer::Mode::Repeating), m_parts(parts) {
    visible = false;
    // It watches the point stock every frame, held or not.
    stay_awake();
    timeout.connect(life(), [this] { on_cycle_end(); });
    parts.events.update_task_list.connect(life(), [this](int type) {
        if (buff_type(type) == BuffType::explore_point_limit) apply_limit_buff();
        if (buff_type(type) == BuffType::explore_point_period) {
            // Takes effect from the next cycle: the running one keeps its time left.
            m_period = period_from_buffs();
            set_wait_time(m_period);
        }
    });
    // A screen that just opened shows nothing yet: tell it at the next frame.
    parts.events.open_explore.connect(life(), [this] { m_told.reset(); });
    apply_limit_buff();
    catch_up();
}

double ExploreTimer::period_from_buffs() {
    const double v3 = finite_or(buff_type_value(m_parts.tables, BuffType::explore_point_period), 0);
    return floored_duration(base_period * (1 - v3 / 100));
}

void ExploreTimer::apply_limit_buff() {
    const double v2 = buff_type_value(m_parts.tables, BuffType::explore_point_limit);
    if (!std::isfinite(v2) || v2 == 0) return;
    if (v2 < 0) {
        m_parts.log.line("explore timer: explore-point limit buff of " + std::to_string(v2) + " ignored");
        return;
    }
    PlayerRecord player = m_parts.ledger.player();
    const int limit = static_cast<int>(applied_buff_value(BuffType::explore_point_limit, v2));
    if (player.explore_point_limit == limit) return;
    player.explore_point_limit = limit;
    m_parts.ledger.save_player(player);
}

void ExploreTimer::catch_up() {
    m_period = period_from_buffs();
    PlayerRecord player = m_parts.ledger.player();
    // A clock set back, or a stamp from the future, counts as no time away at all.
    double away = finite_or(m_parts.clock.now() - explore_since(player), 0);
    if (away < 0) away = 0;
    double left = finite_or(player.explore_left_time, 0);
    if (left < 0) left = 0;
    double elapsed = std::floor(away + m_period - left);
    if (!(elapsed > 0)) elapsed = 0;
    const double earned = std::floor(elapsed / m_period);
    const double stock = finite_or(player.explore_point, 0);
    if (stock + earned < player.explore_point_limit) {
        player.explore_point = stock + earned;
        m_remainder = static_cast<int>(std::floor(elapsed - earned * m_period));
    } else {
        player.explore_point = player.explore_point_limit;
        m_remainder = 0;
    }
    // The countdown restarts at what is left of the cycle in progress, on resume as at
    // creation: going on with the old time left would pay the elapsed part twice.
    start(m_period - m_remainder);
    // The points and the stamp they were counted to go in one save: a stop after it counts
    // on from here.
    stamp_explore_time(player, time_left(), m_parts.clock.now());
    m_parts.ledger.save_player(player);
}

void ExploreTimer::process(double dt) {
    const PlayerRecord player = m_parts.ledger.player();
    const bool counting = player.explore_point < player.explore_point_limit;
    set_hold(!counting);
    const double told = counting ? time_left() : -1;
    // Raised when the label it feeds would change, not every frame.
    const ShownPoints shown = shown_points(player.explore_point, player.explore_point_limit, told);
    if (!m_told || *m_told != shown) {
        m_told = shown;
        m_parts.events.add_explore_point.emit(told);
    }
    if (m_remainder > 0) {
        // The shortened first cycle is running; the ones after it take the full period.
        m_period = period_from_buffs();
        set_wait_time(m_period);
        m_remainder = 0;
    }
    engine::Timer::process(dt);
}

void ExploreTimer::on_cycle_end() {
    // A reward may have filled the stock since this frame's check.
    if (const PlayerRecord now = m_parts.ledger.player(); now.explore_point >= now.explore_point_limit) return;
    // The point and the start of the next cycle commit together, so a stop before the next
    // stamp does not count this cycle again.
    TableCommit tx(m_parts.tables);
    if (!m_parts.ledger.is_update_currency(explore_point_id, opt_add, 1, tx)) return;
    PlayerRecord player = m_parts.ledger.player(tx);
    stamp_explore_time(player, time_left(), m_parts.clock.now());
    m_parts.ledger.save_player(player, tx);
    // A failed write (logged by the store) credits nothing: the cycle stays unpaid.
    static_cast<void>(tx.commit());
}

void ExploreTimer::describe(nlohmann::json& out) const {
    engine::Timer::describe(out);
    out["time_left"] = time_left();
    out["period"] = m_period;
    out["remainder"] = m_remainder;
    out["held"] = is_held();
}

}  // namespace game
