#pragma once
#include <optional>
#include <string>

namespace game {

// How large numbers read. `suffix` is the game's own ladder (k, m, b, t, aa ... an).
enum class Notation { suffix, chinese, scientific, engineering };

// The setting's saved name ("suffix", "chinese", ...) and back; unknown names give nothing.
std::string notation_name(Notation notation);
std::optional<Notation> notation_from_name(const std::string& name);
// The caption a settings control shows for it.
std::string notation_caption(Notation notation);

// `num` in the given notation; below 1000 every notation shows the plain two-decimal number.
std::string format_number(double num, Notation notation);

}  // namespace game
