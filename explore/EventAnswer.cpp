/*
 * Settles a player's choice in an event: works out what it costs and gives, moves the currencies
 * and returns the outcome text. answer_event takes its figures from choice_terms and stages the
 * cost, reward, done mark and end of the wait in one TableCommit, so its early returns leave
 * before anything is committed. trade_text words the same terms for display.
 */
#include "explore/EventAnswer.h"

#include <algorithm>
#include <cmath>

#include "core/Currency.h"
#include "core/EventReward.h"
#include "core/MineOutput.h"
#include "core/Ledger.h"
#include "core/records/Adventure.h"
#include "core/TableCommit.h"
#include "explore/PendingEvent.h"

namespace game {

std::string outcome_markup(int choice, const std::string& end) {
    const char* separator = choice == 2 ? "\n\n... ...\n" : "\n\n......\n";
    return std::string("[color=#5fcde4]") + separator + end + "[/color]";
}

ChoiceTerms choice_terms(const Adventure& e, int choice, double factor, double coins_per_second) {
    const auto k = static_cast<std::size_t>(std::clamp(choice, 0, 2));
    ChoiceTerms t;
    t.currency = e.reward_type[k];
    t.amount = event_reward_amount(t.currency, e.reward_val[k], factor, coins_per_second);
    // Type and value must both be positive for a cost to count; otherwise cost_currency stays 0,
    // which the other functions read as free. The factor is 1 because the reward factor must not
    // scale the price.
    if (e.cost_type[k] > 0 && e.cost_val[k] > 0) {
        t.cost_currency = e.cost_type[k];
        t.cost = event_reward_amount(t.cost_currency, e.cost_val[k], 1, coins_per_second);
    }
    return t;
}

std::string trade_text(const Ledger& ledger, const ChoiceTerms& t) {
    if (t.cost_currency == 0) return "";
    return "-" + ledger.number_text(t.cost) + currency_name(t.cost_currency) + " +" + ledger.number_text(t.amount) +
           currency_name(t.currency);
}

std::optional<EventAnswer> answer_event(Tables& tables, Ledger& ledger, engine::Log& log, std::size_t position, int choice, double factor) {
    if (choice < 0 || choice > 2) return std::nullopt;
    // The reward, the done mark of a one-time event and the end of the wait commit together.
    TableCommit tx(tables);
    auto events = tx.read<Adventure>();
    if (position >= events.size()) {
        log.line("explore: event " + std::to_string(position) + " is not in the event table");
        return std::nullopt;
    }
    Adventure& e = events[position];
    const auto k = static_cast<std::size_t>(choice);
    // The mines' output matters only to star-coin amounts, so it is worked out only when the
    // reward or cost is one.
    const bool in_coins = e.reward_type[k] == star_coin_id || e.cost_type[k] == star_coin_id;
    const ChoiceTerms terms = choice_terms(e, choice, factor, in_coins ? base_output_per_second(tables) : 0);
    EventAnswer out;
    out.currency = terms.currency;
    out.amount = terms.amount;
    out.cost_currency = terms.cost_currency;
    if (terms.cost_currency != 0 &&
        !(std::isfinite(terms.cost) && ledger.is_update_currency(terms.cost_currency, opt_spend, terms.cost, tx))) {
        out.short_of_cost = true;
        return out;
    }
    out.outcome = outcome_markup(choice, e.end[k]);
    out.one_time = e.adventure_repeat == 0;
    // The amount is tested first, so the ledger is never asked to add a NaN, infinite or negative
    // reward; zero is passed on.
    out.paid = std::isfinite(out.amount) && out.amount >= 0 && ledger.is_update_currency(out.currency, opt_add, out.amount, tx);
    // A trade that cannot pay takes nothing either.
    if (!out.paid && terms.cost_currency != 0) {
        log.line("explore: event " + std::to_string(position) + " choice " + std::to_string(choice + 1) +
                 " cannot pay its reward (currency " + std::to_string(out.currency) + "); nothing taken");
        return std::nullopt;
    }
    // A free choice goes on even when unpaid: a one-time event is still marked done and the wait
    // still ends.
    if (!out.paid)
        log.line("explore: event " + std::to_string(position) + " choice " + std::to_string(choice + 1) +
                       " pays nothing (currency " + std::to_string(out.currency) + ")");
    if (out.one_time) {
        e.is_done = 1;
        tx.write(events);
    }
    stage_pending_event(ledger, tx, std::nullopt);
    if (!tx.commit()) out.paid = false;
    return out;
}

}  // namespace game
