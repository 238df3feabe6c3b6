#pragma once
#include <nlohmann/json_fwd.hpp>

namespace game {

// Every number the game writes goes through here: a whole value within the exact range of a
// double (±2^53) is written as an integer, anything else as the shortest double that reads
// back to the same value. NaN and infinities are never written; they become 0.
nlohmann::json json_number(double value);

}  // namespace game
