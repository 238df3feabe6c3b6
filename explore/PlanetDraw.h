#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "core/records/Planet.h"
#include "core/records/PlayerRecord.h"

namespace engine { class Random; }

namespace game {

// The outcome of one planet draw.
struct PlanetDraw {
    std::optional<std::size_t> picked;  // position in the planet table; none: nothing left
    bool changed = false;               // the planets and the counters must be saved
};

// B: how many planets have grade 1. The table is read as six blocks of B planets.
int planet_block_size(const std::vector<Planet>& planets);

// Draws a planet by the block rule, which opens the table block by block: at most two finds
// in the open range, then one from the next block (or the next block is opened); planets
// offered and not taken go back into the draw when the range moves on. Changes `planets`
// (is_unlock) and the player's `cur_extract_pool` / `dis_end_times` in place; the caller
// saves both when `changed`.
PlanetDraw draw_planet(std::vector<Planet>& planets, PlayerRecord& player, engine::Random& random);

}  // namespace game
