#pragma once
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Deeper than any table, save or command the game makes; the copy and the dump of a
// document recurse once per level, so an unbounded depth would overflow the stack.
constexpr int json_depth_limit = 64;

// Parses `text`; a discarded value (is_discarded()) if it is not JSON or nests lists and
// objects deeper than json_depth_limit.
nlohmann::json parse_json(std::string_view text);

// How deeply lists and objects nest in `text`, counting no further than `limit` + 1.
int json_nesting(std::string_view text, int limit = json_depth_limit);

}  // namespace engine
