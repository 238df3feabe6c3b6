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

// What answering one choice of an event paid, and the story it adds.
struct EventAnswer {
    int currency = 0;
    double amount = 0;      // after the reward factor and the rounding of its currency
    bool paid = false;      // false when the ledger refused the currency
    std::string outcome;    // markup appended to the story
    bool one_time = false;
};

// Answers choice `choice` (0, 1 or 2) of event `position`: pays its reward by `factor`
// (event_reward_amount) and, for a one-time event, writes the done mark right away, in the same step as the
// payment, so leaving before the outcome has typed out cannot pay the event twice.
std::optional<EventAnswer> answer_event(Tables& tables, Ledger& ledger, engine::Log& log, std::size_t position, int choice, double factor);

// The outcome text as the story shows it: a separator, then the text in the accent colour.
std::string outcome_markup(int choice, const std::string& end);

}  // namespace game
