/*
 * Plays a headless game session with a bot: the bot takes a turn, then the clock either advances
 * by frames or jumps over an absence. After each turn and each absence the state is observed;
 * milestones are checked every time, while rows are kept at a rate that thins out as the game goes
 * on. The first `active_seconds` count as one long session, after which short sessions alternate
 * with absences sized by the offline income cap. At the end the figures held by the bot and the
 * session are copied into the result.
 */
#include "tools/simulate/Simulation.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>

#include "core/records/Intensify.h"
#include "core/records/LoadMine.h"
#include "core/records/Planet.h"
#include "core/records/PlayerRecord.h"
#include "tools/simulate/GreedyBot.h"
#include "tools/simulate/PlaySession.h"

namespace game::sim {

namespace {

// Offline income is paid only for whole minutes and only from five minutes on.
constexpr double least_absence = 5 * 60;
constexpr double longest_look = 10;  // seconds of frames between two turns at most

// Rows get sparser as the game slows down.
double sample_period(double t) {
    if (t < 600) return 10;
    if (t < 2 * 3600) return 60;
    if (t < 2 * 86400) return 600;
    return 3600;
}

ProgressSample sample_now(PlaySession& s, const BotCounters& counters) {
    ProgressSample row;
    row.time = s.elapsed();
    const PlayerRecord p = s.player();
    row.star_coin = p.star_coin;
    row.star_dust = p.star_dust;
    row.gas = p.gas;
    row.explore_point = p.explore_point;
    row.coin_rate = s.coin_rate();
    // Only planets whose `is_unlock` is 2 count as held, and mines on other planets are skipped
    // below, so they raise neither the mine count nor the levels.
    std::vector<int> held;
    for (const Planet& planet : s.table<Planet>())
        if (planet.is_unlock == 2) held.push_back(planet.planet_id);
    row.planets = static_cast<int>(held.size());
    for (const LoadMine& m : s.table<LoadMine>()) {
        if (std::find(held.begin(), held.end(), m.planet_id) == held.end()) continue;
        ++row.mines_built;
        row.max_level = std::max(row.max_level, m.level);
        row.level_sum += m.level;
    }
    for (const Intensify& r : s.table<Intensify>()) row.buff_levels += r.intensify_unlock_level;
    row.counters = counters;
    return row;
}

// Each `reach` is called again at later observations while its condition still holds, so `reach`
// must keep the first time it is given. That time is when the change was observed, which can be a
// little after it happened.
void mark_milestones(Milestones& m, const ProgressSample& row) {
    const double t = row.time;
    if (row.counters.upgrades > 0) m.reach("first_upgrade", t);
    if (row.mines_built >= 2) m.reach("second_mine", t);
    if (row.counters.explorations > 0) m.reach("first_exploration", t);
    if (row.planets >= 2) m.reach("second_planet", t);
    if (row.planets >= 3) m.reach("third_planet", t);
    if (row.buff_levels > 0) m.reach("first_buff", t);
    if (row.max_level >= 20) m.reach("first_level20", t);
    if (row.counters.shop_offers > 0) m.reach("first_shop_offer", t);
    if (row.counters.box_openings > 0) m.reach("first_box_opened", t);
    if (row.counters.score_bonuses > 0) m.reach("first_score_bonus", t);
    if (row.planets >= 10) m.reach("all_planets_full", t);
    if (row.counters.battles_won > 0) m.reach("first_battle_won", t);
}

}  // namespace

SimResult run_simulation(const SimOptions& options) {
    SimResult result;
    // The steady clock is used because changes to the system time do not affect it.
    const auto real_start = std::chrono::steady_clock::now();
    PlaySession session(options);
    // A failed start returns a result with a note, no samples and `started` not set.
    if (!session.start()) {
        result.notes.push_back("the game did not reach its main scene after the login press");
        return result;
    }
    result.started = true;
    GreedyBot bot(session, options);

    double next_sample = 0;
    double next_progress_line = 3600;
    // Milestones are checked even when no row is due, so their times are finer than the spacing of
    // the rows. `force` keeps a row regardless, as at the start, after an absence and at the end.
    auto observe = [&](bool force) {
        ProgressSample row = sample_now(session, bot.counters());
        mark_milestones(result.milestones, row);
        if (force || row.time >= next_sample) {
            result.samples.push_back(row);
            // Counted from the row just kept, so a forced row also puts off the next regular one:
            // a row at 700 s makes the next one due at 760 s.
            next_sample = row.time + sample_period(row.time);
        }
    };
    observe(true);

    // A visit is a short session after the first day: did it end with something bought?
    int visit_purchases = -1, visits = 0, visits_bought = 0;
    // The visit is judged before the absence begins, by comparing the purchase count with the one
    // noted when it started. The bot handles its return before the row is taken, so that row shows
    // the state after the absence has been dealt with.
    auto leave_for = [&](double away, bool session_over) {
        if (session_over && visit_purchases >= 0) {
            ++visits;
            if (bot.purchases() > visit_purchases) ++visits_bought;
        }
        bot.harvest_all();
        session.jump(away);
        bot.on_return();
        observe(true);
        // A value of -1 means no visit is being counted, which holds for sessions that begin
        // within the first day. Breaks taken inside a session leave the value alone, so the visit
        // goes on across them.
        if (session_over) visit_purchases = session.elapsed() > 86400 ? bot.purchases() : -1;
    };
    double session_end = options.active_seconds;
    while (session.elapsed() < options.seconds) {
        const Wait wait = bot.play_turn();
        observe(false);
        double left = options.seconds - session.elapsed();
        if (left <= 0) break;
        // With five minutes or less left, no absence is begun and the run is played out in frames.
        if (session.elapsed() >= session_end && left > least_absence) {
            // The session is over: away until the offline income is capped.
            leave_for(std::min(std::ceil(bot.offline_cap_seconds() / 60.0) * 60.0 + 1.0, left), true);
            session_end = session.elapsed() + options.session_seconds;
            continue;
        }
        // A break within a session: the bot must allow it, and the wait must be long enough for
        // offline income to be paid.
        if (wait.may_leave && wait.seconds >= least_absence && left > least_absence) {
            // Away just long enough, in whole minutes, and never past what is paid for.
            double away = std::min(wait.seconds, bot.offline_cap_seconds());
            // A wait of 400 s becomes 7 whole minutes plus a second, 421 s.
            away = std::ceil(away / 60.0) * 60.0 + 1.0;
            leave_for(std::min(away, left), false);
        } else {
            // At least one frame passes, so a wait of zero still moves the clock. Longer waits are
            // cut to ten seconds, so one of 45 s is played in several stretches with a turn of the
            // bot between them.
            session.advance(std::clamp(wait.seconds, PlaySession::frame_seconds, std::min(longest_look, left)));
        }
        if (!options.quiet && session.elapsed() >= next_progress_line) {
            const auto real = std::chrono::duration<double>(std::chrono::steady_clock::now() - real_start).count();
            std::cerr << "simulate: " << game_time_text(session.elapsed()) << " played, " << session.coin_rate()
                      << " coins/s, " << real << " s real\n";
            // The loop below then moves the mark past the present, so a long jump prints one line,
            // not one for each hour skipped: at 20000 s a mark of 3600 ends up at 21600.
            next_progress_line += options.seconds > 3 * 86400 ? 86400 : 3600;
            while (next_progress_line <= session.elapsed()) next_progress_line += 3600;
        }
    }
    // The report reads the last sample as the final state, so a row is kept here even if none is
    // due.
    observe(true);

    // This replaces the whole campaign record, so it has to come before the visit counts and the
    // gas figures are filled in.
    result.campaign = bot.figures();
    result.campaign.visits = visits;
    result.campaign.visits_with_purchase = visits_bought;
    result.campaign.gas_by_source = session.gas_by_source();
    result.notes = bot.notes();
    result.counters = bot.counters();
    result.purchase_times = bot.purchase_times();
    result.game_seconds = session.elapsed();
    result.frames = session.frames_run();
    result.real_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - real_start).count();
    return result;
}

}  // namespace game::sim
