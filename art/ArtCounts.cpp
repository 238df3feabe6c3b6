/*
 * Supplies default strip names and levels until the tables are read, and works out a level for any
 * frame the data leaves out.
 */
#include "art/ArtCounts.h"

#include <algorithm>

namespace game {

std::vector<ActorArt> ArtCounts::default_units() {
    std::vector<ActorArt> out;
    for (int i = 0; i < 10; ++i) {
        const std::string n = "role" + std::to_string(i + 1);
        // Quality rises every second unit, from 1 at i = 0 to 5 at i = 9; the empty idle name gets
        // no strip.
        out.push_back({n + "_walk", n + "_hit", n + "_death", "", i % 2, 1 + i / 2});
    }
    return out;
}

std::vector<ActorArt> ArtCounts::default_enemies() {
    std::vector<ActorArt> out;
    for (int i = 0; i < 8; ++i) {
        const std::string n = "enemy" + std::to_string(i + 1);
        out.push_back({n + "_walk", n + "_hit", n + "_death", n + "_idle", i % 2, 1 + (i * 5) / 8});
    }
    return out;
}

std::vector<std::string> ArtCounts::default_backgrounds() {
    std::vector<std::string> out;
    for (int i = 1; i <= 36; ++i) out.push_back("planet_bg" + std::to_string(i));
    return out;
}

int ArtCounts::level_of(const std::vector<int>& given, int index, int count, int levels) {
    if (index >= 0 && index < static_cast<int>(given.size()) && given[static_cast<std::size_t>(index)] >= 1)
        return std::min(given[static_cast<std::size_t>(index)], levels);
    if (count <= 0) return 1;
    // With 36 frames and 6 levels, index 5 gives 1 + 30 / 36 = 1 and index 35 gives 1 + 210 / 36 =
    // 6.
    return std::clamp(1 + index * levels / count, 1, levels);
}

}  // namespace game
