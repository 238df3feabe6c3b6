#pragma once
#include <functional>
#include <string>

#include "core/InputGuard.h"

#include "core/records/LoadMine.h"
#include "core/records/UnlockingMine.h"

namespace game {

// What the running game holds between screens and never saves.
struct RunState {
    RunState() {
        update_mine_data.planet_id = 1;
        update_mine_data.mine_order_id = 0;
        update_mine_data.level = 1;
        update_unlocking_mine.planet_id = 1;
        update_unlocking_mine.mine_order_id = 0;
        update_unlocking_mine.left_time = 1;
    }

    // The reward a rewarded video in progress pays when it is watched to the end.
    std::string ad_reward;
    // On while an animation or popup must not be interrupted by presses.
    InputGuard is_handle_mouse_action;
    // The star coins a second the mines make now, handed over by the main scene that knows
    // it; unset, waits are estimated from the rate stored when the player last left.
    std::function<double()> star_coin_rate;
    // The star coins taken in over the last `seconds` of play, from the play statistics.
    std::function<double(double seconds)> recent_star_coin_earned;
    // Templates of the records a new build and a finished build start from.
    LoadMine update_mine_data;
    UnlockingMine update_unlocking_mine;
};

}  // namespace game
