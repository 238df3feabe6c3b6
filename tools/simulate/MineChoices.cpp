/*
 * Lists what star coins can buy on the held planets, with cost, gain and build delay for each
 * choice. For each planet, mine_choices walks the slots, offers an upgrade for every built mine
 * below the top level, and then at most one unlock. figures gathers the ore values and buff terms
 * of a slot, and SlotFigures::rate turns them into coins per second at a given level. payback
 * reduces a choice to one number for comparison.
 */
#include "tools/simulate/MineChoices.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/records/IdList.h"
#include "core/records/Intensify.h"
#include "core/records/LoadMine.h"
#include "core/records/MineKind.h"
#include "core/records/Ore.h"
#include "core/records/Planet.h"
#include "mining/MineFactors.h"

namespace game::sim {

namespace {

// Ids start at 1, so id 1 is row 0; an empty entry becomes 0 and gives null. The pointer leads
// into the caller's vector and holds only while that vector is unchanged.
const MineKind* kind_of(const std::vector<MineKind>& kinds, std::optional<int> entry) {
    const int id = entry.value_or(0);
    if (id < 1 || id > static_cast<int>(kinds.size())) return nullptr;
    return &kinds[static_cast<std::size_t>(id - 1)];
}

struct SlotFigures {
    MineBuffTerms terms;
    double base = 0;

    // A rate that cannot be worked out counts as 0, so it adds no gain.
    double rate(const MineKind& kind, int level) const {
        return mine_output_rate(mine_ore_value(base, terms.value_factor(), level),
                                mine_interval(kind, level, terms.interval_factor()))
            .value_or(0);
    }
};

// Two ores can be involved: the one named by mine_id gives the base value, the one named by
// bind_ore_id gives the quality. An id outside the table leaves the default in place. Quality and
// planet level are set before recompute_all runs on the terms.
SlotFigures figures(const MineKind& kind, const Planet& planet, const std::vector<Ore>& ores,
                    const std::vector<Intensify>& buffs) {
    SlotFigures f;
    const int own = kind.mine_id - 1;
    if (own >= 0 && own < static_cast<int>(ores.size())) f.base = ores[static_cast<std::size_t>(own)].ore_base_value;
    const int bound = kind.bind_ore_id - 1;
    if (bound >= 0 && bound < static_cast<int>(ores.size())) f.terms.ore_quality = ores[static_cast<std::size_t>(bound)].ore_quality;
    f.terms.planet_lv = planet.planet_lv;
    f.terms.recompute_all(buffs);
    return f;
}

}  // namespace

double MineChoice::payback() const {
    // Written as a negation so that NaN is caught along with zero and negative gains; such choices
    // sort last. Otherwise a cost of 600, a gain of 2 and a delay of 60 give 360 seconds.
    if (!(gain > 0)) return std::numeric_limits<double>::infinity();
    return cost / gain + delay;
}

std::vector<MineChoice> mine_choices(const std::vector<Planet>& planets, const std::vector<MineKind>& kinds,
                                     const std::vector<Ore>& ores, const std::vector<LoadMine>& built,
                                     const std::vector<Intensify>& buffs, const std::set<int>& building) {
    std::vector<MineChoice> out;
    for (const Planet& planet : planets) {
        if (planet.is_unlock != 2) continue;
        const auto slots = split_id_list(planet.bind_mine);
        int built_count = 0;
        for (int s = 0; s < static_cast<int>(slots.size()) && s < 6; ++s) {
            const MineKind* kind = kind_of(kinds, slots[static_cast<std::size_t>(s)]);
            if (!kind) continue;
            int level = 0;
            // Searched from the back, so the latest record wins if a slot has more than one.
            for (auto it = built.rbegin(); it != built.rend(); ++it)
                if (it->planet_id == planet.planet_id && it->mine_order_id == s) {
                    level = it->level;
                    break;
                }
            if (level < 1) continue;
            // Counted before the top-level test: a mine that cannot rise further still moves the
            // next unlock on by one slot.
            ++built_count;
            if (level >= MineKind::top_level) continue;
            const SlotFigures f = figures(*kind, planet, ores, buffs);
            MineChoice c;
            c.kind = MineChoice::Kind::Upgrade;
            c.planet_id = planet.planet_id;
            c.bar_position = planet.unlock_order;
            c.slot = s;
            c.level = level;
            // Index 0 holds the price of going from level 1 to 2, hence level - 1. The top-level
            // test above keeps the step to level + 1 within the levels.
            c.cost = kind->level_condition[static_cast<std::size_t>(level - 1)] * f.terms.cost_factor();
            c.gain = f.rate(*kind, level + 1) - f.rate(*kind, level);
            out.push_back(c);
        }
        // Slots unlock strictly in order: the next one is the count of built ones.
        if (built_count < 6 && built_count < static_cast<int>(slots.size()) && !building.count(planet.planet_id)) {
            if (const MineKind* kind = kind_of(kinds, slots[static_cast<std::size_t>(built_count)])) {
                const SlotFigures f = figures(*kind, planet, ores, buffs);
                MineChoice c;
                c.kind = MineChoice::Kind::Unlock;
                c.planet_id = planet.planet_id;
                c.bar_position = planet.unlock_order;
                c.slot = built_count;
                // Unlike an upgrade's price, this one is not multiplied by the cost factor; the
                // buffs shorten the build time instead.
                c.cost = kind->unlock_condition;
                // The slot yields nothing yet, so the whole level 1 rate is gain.
                c.gain = f.rate(*kind, 1);
                c.delay = kind->unlock_time * f.terms.build_time_factor();
                out.push_back(c);
            }
        }
    }
    return out;
}

}  // namespace game::sim
