#include "explore/EventAnswer.h"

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
    EventAnswer out;
    out.currency = e.reward_type[k];
    const double output = out.currency == star_coin_id ? base_output_per_second(tables) : 0;
    out.amount = event_reward_amount(out.currency, e.reward_val[k], factor, output);
    out.outcome = outcome_markup(choice, e.end[k]);
    out.one_time = e.adventure_repeat == 0;
    out.paid = std::isfinite(out.amount) && out.amount >= 0 && ledger.is_update_currency(out.currency, opt_add, out.amount, tx);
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
