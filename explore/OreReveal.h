#pragma once
#include <string>
#include "core/records/Planet.h"

namespace engine {
class Log;
}

namespace game {

class Ledger;
class Tables;
struct Planet;

// The ore line after the insight video: each mine kind of `bind_mine` once, in order of
// first appearance, its name in the quality colour of its ore, each followed by a blank.
std::string revealed_ore_line(Tables& tables, Ledger& ledger, engine::Log& log, const Planet& planet);

}  // namespace game
