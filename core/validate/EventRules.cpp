/*
 * Checks the exploration events and adds findings to out without stopping at the first.
 * check_events goes through texts, trades and prerequisites event by event, then follows the
 * prerequisite links to find loops, and last looks at the table as a whole: whether some event can
 * always be drawn, and whether explorations pay back too many points. Events refer to one another
 * by position through unlock_factor, with -1 for none, and a finding about the whole table also
 * has position -1.
 */
#include <algorithm>
#include <set>

#include "core/Currency.h"
#include "core/EventReward.h"
#include "core/records/Adventure.h"
#include "core/records/Intensify.h"
#include "core/validate/Rules.h"

namespace game {

namespace {
const std::string event_table = "adventure.json";

// Points an exploration may give back on average, at most, against the one it costs.
constexpr double most_explore_return = 0.5;

// In the long run the one-time events are done and, with every planet found, every roll
// is an event: then a player who always takes the explore-point choice, at the highest
// event reward factor the buff table allows, gets back this many points per exploration.
void check_explore_return(const TableSet& set, Findings& out) {
    // Adds up the level 6 values of the type 8 records as a percentage: initial 50 and step 10
    // give 100, which makes the factor 2.
    double v8 = 0;
    for (const Intensify& b : set.buffs)
        if (b.intensify_type == 8) v8 += b.intensify_initial_val + 5 * b.intensify_lv_val;
    const double factor = 1 + v8 / 100;
    int repeatable = 0;
    double points = 0;
    for (const Adventure& e : set.events) {
        if (e.adventure_repeat == 0) continue;
        ++repeatable;
        // The player takes one choice per event, so only the best one counts; an event without an
        // explore-point choice adds 0 and still lowers the average.
        double best = 0;
        for (int c = 0; c < 3; ++c) {
            const auto k = static_cast<std::size_t>(c);
            if (e.reward_type[k] == explore_point_id)
                best = std::max(best, event_reward_amount(explore_point_id, e.reward_val[k], factor, 0));
        }
        points += best;
    }
    // Prevents a division by zero; check_events already reports a table without repeatable events.
    if (repeatable == 0) return;
    const double expected = points / repeatable;
    // The limit itself is allowed: two repeatable events with best returns of 1 and 0 average 0.5
    // and pass.
    if (expected > most_explore_return) {
        out.add(event_table, -1, "reward_val", "an exploration returns " + plain_number(expected) +
                                            " explore points on average at the highest event reward factor (" +
                                            plain_number(factor) + "); it must stay at most " +
                                            plain_number(most_explore_return) + " of the point it costs");
    }
}

// A trade takes a currency a player holds (star coins, gas, dust, points or fragments), in
// an amount, and pays something else.
void check_trades(const Adventure& e, int i, Findings& out) {
    for (int c = 0; c < 3; ++c) {
        const auto k = static_cast<std::size_t>(c);
        const std::string n1 = std::to_string(c + 1);
        const int cost = e.cost_type[k];
        if (cost == 0 && e.cost_val[k] > 0)
            out.add(event_table, i, "cost_type_" + n1, "the choice takes " + plain_number(e.cost_val[k]) + " of no currency");
        // Currency 0 means the choice costs nothing, so the tests below apply only to real trades.
        if (cost == 0) continue;
        if (cost > gene5_id)
            out.add(event_table, i, "cost_type_" + n1, "currency " + std::to_string(cost) + " is not one a player spends");
        else if (cost == e.reward_type[k])
            out.add(event_table, i, "cost_type_" + n1, "the choice takes the currency it pays");
        // Stands apart from the chain above, so one choice can be reported both for its currency
        // and for its amount.
        if (e.cost_val[k] <= 0) out.add(event_table, i, "cost_val_" + n1, "the choice names a cost currency but takes none of it");
    }
}

}  // namespace

void check_events(const TableSet& set, Findings& out) {
    const auto& events = set.events;
    const int n = static_cast<int>(events.size());
    if (n == 0) out.add(event_table, -1, "", "the table holds no events");
    // Counts the repeatable events without a prerequisite, which are never used up and never
    // locked.
    int always_available = 0;
    for (int i = 0; i < n; ++i) {
        const Adventure& e = events[static_cast<std::size_t>(i)];
        if (e.adventure_name.empty()) out.add(event_table, i, "adventure_name", "the name is empty");
        if (e.adventure_desc.empty()) out.add(event_table, i, "adventure_desc", "the story is empty");
        for (int c = 0; c < 3; ++c) {
            const std::string n1 = std::to_string(c + 1);
            if (e.adventure_choice[static_cast<std::size_t>(c)].empty()) {
                out.add(event_table, i, "adventure_choice_" + n1, "the choice has no text");
            }
            if (e.end[static_cast<std::size_t>(c)].empty()) out.add(event_table, i, "end_" + n1, "the outcome has no text");
        }
        check_trades(e, i, out);
        if (e.is_done == 1 && e.adventure_repeat != 0) {
            out.add(event_table, i, "is_done", "a repeatable event is never marked done");
        }
        const int after = e.unlock_factor;
        // An event without a prerequisite has no link to test, so the checks below are skipped.
        if (after == -1) {
            if (e.adventure_repeat != 0) ++always_available;
            continue;
        }
        if (after < 0 || after >= n) {
            out.add(event_table, i, "unlock_factor", "names event " + std::to_string(after) + ", which does not exist");
        } else if (after == i) {
            out.add(event_table, i, "unlock_factor", "names the event itself, so it is never drawn");
        } else if (events[static_cast<std::size_t>(after)].adventure_repeat != 0) {
            out.add(event_table, i, "unlock_factor", "event " + std::to_string(after) +
                                                   " is repeatable and never marked done, so this one is never drawn");
        }
    }
    for (int i = 0; i < n; ++i) {
        // The set stops a walk that gets caught in a loop without event i. With 4 after 5 and 5
        // after 4, both are reported; an event 6 after 4 is not, as its walk never returns to 6.
        std::set<int> seen{i};
        int at = events[static_cast<std::size_t>(i)].unlock_factor;
        while (at >= 0 && at < n && at != i && seen.insert(at).second) {
            at = events[static_cast<std::size_t>(at)].unlock_factor;
        }
        // An event that names itself was reported in the first loop and is left out here.
        if (at == i && events[static_cast<std::size_t>(i)].unlock_factor != i) {
            out.add(event_table, i, "unlock_factor", "the prerequisites lead back to this event, so it is never drawn");
        }
    }
    // An empty table has its own finding above, so it is not reported a second time here.
    if (n > 0 && always_available == 0) {
        out.add(event_table, -1, "adventure_repeat",
                "no repeatable event without prerequisite, so the event draw can run dry");
    }
    check_explore_return(set, out);
}

}  // namespace game
