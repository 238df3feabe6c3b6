#pragma once
#include <optional>
#include <string>
#include <vector>

namespace game {

// Splits "3,3,5" at the commas. An entry that is not a plain whole number is nullopt, so
// that rules can say which entry is wrong.
std::vector<std::optional<int>> split_id_list(const std::string& text);

}  // namespace game
