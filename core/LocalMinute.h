#pragma once
#include <string>

namespace game {

// "2027-01-01 08:00" in the player's own time zone (the TZ setting, else the system's),
// for times a player reads against their clock, such as when a backup was made.
std::string local_minute_text(double unix_seconds);

}  // namespace game
