#pragma once

namespace game {
class Mining;
}

namespace game::testing {

// The save of a player at the top of the game: ten planets held, six level-20 mines on each
// at the shortest interval, double and triple chances of 45 %. With `interval_buffs` the two
// interval buffs are bought too, worth ten levels each, which sends out about a third more
// carriers.
struct MaxLoadSave {
    static constexpr int held_planets = 10;
    bool interval_buffs = true;
};

// Writes those tables through the game's store, before the game boots.
void write_max_load(Mining& hub, const MaxLoadSave& save = {});

}  // namespace game::testing
