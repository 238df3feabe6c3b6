/*
 * Picks the squad in rounds, each taking the latest deployed unit not yet picked.
 */
#include "battle/Squad.h"

#include <algorithm>

namespace game {

std::vector<int> squad_of(const std::vector<Role>& roles) {
    std::vector<int> picked;
    for (int round = 0; round < squad_size; ++round) {
        int best = -1;
        for (int i = 0; i < static_cast<int>(roles.size()); ++i) {
            const double t = roles[static_cast<std::size_t>(i)].go_time;
            if (!(t > 0) || std::find(picked.begin(), picked.end(), i) != picked.end()) continue;
            // Only a strictly later time replaces the best so far.
            if (best < 0 || t > roles[static_cast<std::size_t>(best)].go_time) best = i;
        }
        if (best < 0) break;
        picked.push_back(best);
    }
    // The rounds yield latest first: times 5, 9, 7 pick 1, 2, 0, which reversed gives 0, 2, 1.
    std::reverse(picked.begin(), picked.end());
    return picked;
}

}  // namespace game
