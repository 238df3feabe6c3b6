#pragma once
#include <functional>

namespace game {

// What waits for the player behind the main menu's buttons, each shown as a red dot on its
// button. The main scene's assembly fills these in from the subsystems' own rules; an empty
// one shows no dot.
struct MenuCues {
    std::function<bool()> book_rewards;    // the collection book holds a reward to claim
    std::function<bool()> buff_for_sale;   // a buff the player can pay for now
    std::function<bool()> boxes_to_open;   // boxes held
    std::function<bool()> battle_ready;    // a battle is open and a squad stands ready
};

}  // namespace game
