/*
 * Turns the records of built mines into one figure, the star coins a second they yield before
 * buffs. Each record is followed from its planet to a mine kind, through that planet's id list,
 * and on to that kind's ore; a record that fails a lookup is skipped and adds nothing. The small
 * formulas ahead of the sum give the value, interval and rate of one mine.
 */
#include "core/MineOutput.h"

#include <cmath>

#include "core/GrowthRule.h"
#include "core/Tables.h"
#include "core/records/IdList.h"

namespace game {

// Level 1 keeps the base value, as the exponent is then 0; with a rise of 1.08, level 3 multiplies
// it by 1.1664.
double mine_ore_value(double base_value, double value_factor, int level) {
    return base_value * value_factor * std::pow(ore_value_per_level, level - 1);
}

double mine_interval(const MineKind& kind, int level, double interval_factor) {
    if (level < 1 || level > MineKind::top_level) return 0;
    return kind.level_time[static_cast<std::size_t>(level - 1)] * interval_factor;
}

// The negated test also refuses a NaN interval, along with the 0 that mine_interval returns for a
// bad level.
std::optional<double> mine_output_rate(double ore_value, double interval) {
    if (!(interval > 0)) return std::nullopt;
    return ore_value / interval;
}

namespace {

// Ids count from 1 and rows from 0, so id 1 is table[0]. The row's own id is not compared: the
// table must be in id order without gaps.
template <class R>
const R* at_id(const std::vector<R>& table, int id) {
    if (id < 1 || id > static_cast<int>(table.size())) return nullptr;
    return &table[static_cast<std::size_t>(id - 1)];
}

}  // namespace

double base_output_per_second(const std::vector<Planet>& planets, const std::vector<MineKind>& kinds,
                              const std::vector<Ore>& ores, const std::vector<LoadMine>& built) {
    double sum = 0;
    for (const LoadMine& m : built) {
        const Planet* planet = at_id(planets, m.planet_id);
        if (!planet || planet->is_unlock != 2 || m.level < 1 || m.level > MineKind::top_level) continue;
        const auto ids = split_id_list(planet->bind_mine);
        if (m.mine_order_id < 0 || m.mine_order_id >= static_cast<int>(ids.size())) continue;
        // An entry without a value becomes id 0, which at_id turns into null.
        const MineKind* kind = at_id(kinds, ids[static_cast<std::size_t>(m.mine_order_id)].value_or(0));
        if (!kind) continue;
        const Ore* ore = at_id(ores, kind->mine_id);
        if (!ore) continue;
        if (auto rate = mine_output_rate(mine_ore_value(ore->ore_base_value, 1, m.level), mine_interval(*kind, m.level)))
            sum += *rate;
    }
    return std::isfinite(sum) ? sum : 0;
}

double base_output_per_second(Tables& tables) {
    return base_output_per_second(tables.read<Planet>(), tables.read<MineKind>(), tables.read<Ore>(),
                                  tables.read<LoadMine>());
}

}  // namespace game
