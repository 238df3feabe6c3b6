/*
 * Picks one planet from a table read as six equal blocks, steered by two numbers in the player
 * record: `cur_extract_pool`, how many blocks are open, and `dis_end_times`, how many finds came
 * from them since it was last put back to 0. draw_planet tries its cases in a fixed order and
 * stops at the first that fits. BlockRule turns block numbers into table positions and resets
 * offers in place.
 */
#include "explore/PlanetDraw.h"

#include <algorithm>

#include "core/records/Planet.h"
#include "core/records/PlayerRecord.h"
#include "engine/platform/Random.h"

namespace game {

namespace {
constexpr int block_count = 6;
constexpr int not_found = 0;
constexpr int offered = 1;

struct Range {
    std::size_t lo = 0, hi = 0;  // positions lo .. hi - 1
};

class BlockRule {
public:
    BlockRule(std::vector<Planet>& planets, int block) : m_planets(planets), m_block(block) {}

    // With B = 4, blocks(0, 2) is positions 0 to 7 and blocks(2, 3) is 8 to 11. Both ends are cut
    // to the table size, so a short table gives a short or empty range.
    Range blocks(int first, int last) const {  // blocks first + 1 .. last, 0-based edges
        const std::size_t n = m_planets.size();
        return {std::min(n, static_cast<std::size_t>(first) * m_block), std::min(n, static_cast<std::size_t>(last) * m_block)};
    }
    std::vector<std::size_t> with_state(Range r, int state) const {
        std::vector<std::size_t> out;
        for (std::size_t i = r.lo; i < r.hi; ++i)
            if (m_planets[i].is_unlock == state) out.push_back(i);
        return out;
    }
    void reset_offered(Range r) {
        for (std::size_t i = r.lo; i < r.hi; ++i)
            if (m_planets[i].is_unlock == offered) m_planets[i].is_unlock = not_found;
    }

private:
    std::vector<Planet>& m_planets;
    int m_block;
};

// `from` must not be empty; the clamp then keeps the index between 0 and the last entry.
std::size_t pick(const std::vector<std::size_t>& from, engine::Random& random) {
    const long long last = static_cast<long long>(from.size()) - 1;
    const long long i = std::clamp(random.range_int(0, last), 0LL, last);
    return from[static_cast<std::size_t>(i)];
}
}  // namespace

int planet_block_size(const std::vector<Planet>& planets) {
    return static_cast<int>(std::count_if(planets.begin(), planets.end(), [](const Planet& p) { return p.planet_lv == 1; }));
}

PlanetDraw draw_planet(std::vector<Planet>& planets, PlayerRecord& player, engine::Random& random) {
    PlanetDraw out;
    const int b = planet_block_size(planets);
    if (b == 0) return out;
    BlockRule rule(planets, b);
    int& c = player.cur_extract_pool;
    int& d = player.dis_end_times;
    c = std::clamp(c, 1, block_count);
    d = std::max(d, 0);

    const Range all = rule.blocks(0, block_count);
    const Range open = rule.blocks(0, c);
    const bool has_next = c < block_count;
    const Range next = has_next ? rule.blocks(c, c + 1) : Range{};
    const auto open_unfound = rule.with_state(open, not_found);
    const auto next_unfound = rule.with_state(next, not_found);

    auto found = [&](std::size_t i) {
        planets[i].is_unlock = offered;
        out.picked = i;
        out.changed = true;
    };

    // Finds from the open blocks raise d from 0 to 1 to 2; at 2 this case is passed over.
    if (!open_unfound.empty() && d < 2) {
        found(pick(open_unfound, random));
        d += 1;
        return out;
    }
    // A find here returns the untaken offers of the open blocks to the draw. c stays, so the next
    // block is opened only once it has no unfound planet left.
    if (!next_unfound.empty()) {
        const std::size_t i = pick(next_unfound, random);
        d = 0;
        rule.reset_offered(open);
        found(i);
        return out;
    }
    // The used-up next block joins the open range: c = 2 becomes 3, offers in blocks 1 to 3 are
    // reset and the pick comes from block 4.
    if (c + 1 < block_count) {
        c += 1;
        d = 0;
        rule.reset_offered(rule.blocks(0, c));
        // A block never opened before holds no found planet; unfound ones only, to be safe.
        const auto fresh = rule.with_state(rule.blocks(c, c + 1), not_found);
        if (!fresh.empty()) found(pick(fresh, random));
        else out.changed = true;
        return out;
    }
    if (!open_unfound.empty()) {
        const std::size_t i = pick(rule.with_state(all, not_found), random);
        d = 0;
        // Reset before found(), or the planet just picked would lose its offered mark.
        rule.reset_offered(all);
        found(i);
        return out;
    }
    // Both counters together are the planets ever taken; with B = 4, a sum of 24 means none is
    // left to offer again.
    if (player.unlock_planet_num + player.replace_planet_num < block_count * b) {
        // Everything is found: a planet offered earlier and not taken comes again. Nothing is written.
        const auto again = rule.with_state(all, offered);
        if (!again.empty()) out.picked = pick(again, random);
    }
    return out;
}

}  // namespace game
