#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace engine {
class Log;
}

namespace game {

class Ledger;
class Tables;

struct Adventure;

// What one choice of an event takes and gives, as the answer will count it: the reward
// after the reward factor and its currency's rounding, the cost as the table says (a
// star-coin amount in seconds of the mines' output, as a reward's).
struct ChoiceTerms {
    int currency = 0;
    double amount = 0;
    int cost_currency = 0;  // 0: the choice takes nothing
    double cost = 0;
};
ChoiceTerms choice_terms(const Adventure& event, int choice, double factor, double coins_per_second);
// "-20星尘 +5中级基因碎片" for a choice that takes something; empty for one that only pays.
std::string trade_text(const Ledger& ledger, const ChoiceTerms& terms);

// What answering one choice of an event paid, and the story it adds.
struct EventAnswer {
    int currency = 0;
    double amount = 0;      // after the reward factor and the rounding of its currency
    bool paid = false;      // false when the ledger refused the currency
    // The player holds less than the choice takes: nothing is written and the event waits.
    bool short_of_cost = false;
    int cost_currency = 0;
    std::string outcome;    // markup appended to the story
    bool one_time = false;
};

// Answers choice `choice` (0, 1 or 2) of event `position`: takes its cost, pays its reward
// by `factor` (event_reward_amount) and, for a one-time event, writes the done mark right away,
// in the same step as the payment, so leaving before the outcome has typed out cannot pay the
// event twice. A cost the player cannot meet refuses the answer whole.
std::optional<EventAnswer> answer_event(Tables& tables, Ledger& ledger, engine::Log& log, std::size_t position, int choice, double factor);

// The outcome text as the story shows it: a separator, then the text in the accent colour.
std::string outcome_markup(int choice, const std::string& end);

}  // namespace game
