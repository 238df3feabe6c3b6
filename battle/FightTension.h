#pragma once

namespace game {

// What is left of one side of a fight, of what it started with.
struct SideLeft {
    int left = 0;
    int total = 0;
};

// A fight is close when one side is nearly spent: it has lost some, and a quarter or
// less of it is left (two at most in small fights), or the nest is down to a quarter.
// The battle music rises while it is.
bool fight_is_close(SideLeft fighters, SideLeft enemies, double nest_share);

// The battle music's layer that rises in a close fight.
inline constexpr const char* kCloseFightLayer = "BattleBgmRise";

}  // namespace game
