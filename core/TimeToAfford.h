#pragma once
#include <optional>
#include <string>

namespace game {

// Seconds until `balance` grows to `price` at `rate` per second: 0 when it is already
// affordable, nothing when it never will be (no income, or figures that are not numbers).
std::optional<double> seconds_to_afford(double balance, double price, double rate);

// A span for a player: "3分12秒", "2小时5分", "3天4小时"; rounded up to whole seconds.
std::string span_text(double seconds);

// "还需 3分12秒" while it is on its way, "" once affordable, `no_income` when it never comes.
std::string afford_text(double balance, double price, double rate, const std::string& no_income);

}  // namespace game
