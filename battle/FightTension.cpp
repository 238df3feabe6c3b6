/*
 * Judges from what each side and the nest have left whether a fight is close.
 */
#include "battle/FightTension.h"

#include <algorithm>

namespace game {
namespace {

bool nearly_spent(SideLeft side) {
    if (side.total <= 0 || side.left >= side.total) return false;
    // Of 20, 5 or fewer pass; of 4, 2 is exactly half and fails.
    return side.left <= std::max(2, side.total / 4) && side.left * 2 < side.total;
}

}  // namespace

bool fight_is_close(SideLeft fighters, SideLeft enemies, double nest_share) {
    return nearly_spent(fighters) || nearly_spent(enemies) || (nest_share > 0.0 && nest_share <= 0.25);
}

}  // namespace game
