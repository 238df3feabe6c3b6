#pragma once
#include <optional>
#include <string>
#include <vector>

namespace game {

// Splits an id list such as "3, 3,5" at the commas; spaces around an entry do not count.
// Each entry keeps its place, so that a list of slots stays in slot order: an entry that is
// not a plain whole number (blank, "-1", "3x", more than nine digits) is nullopt there, so
// that callers can skip it and rules can say which one is wrong. A text that is empty or only
// spaces is no entries at all.
std::vector<std::optional<int>> split_id_list(const std::string& text);

}  // namespace game
