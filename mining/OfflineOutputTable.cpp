/*
 * Keeps the latest rate per planet and slot pair next to a cached total. Both methods that change
 * the map end by summing it again, so the total always matches the entries.
 */
#include "mining/OfflineOutputTable.h"
#include "core/records/LoadMine.h"

#include <algorithm>
#include <cmath>

namespace game {

bool OfflineOutputTable::report(int planet_id, int mine_order_id, double rate, const std::vector<LoadMine>& built) {
    // One NaN or infinity would spoil the whole total, so such a rate is refused and the slot's
    // earlier one stays.
    if (!std::isfinite(rate) || rate < 0) return false;
    const bool is_built = std::any_of(built.begin(), built.end(), [&](const LoadMine& m) {
        return m.planet_id == planet_id && m.mine_order_id == mine_order_id;
    });
    if (!is_built) return false;
    m_rates[{planet_id, mine_order_id}] = rate;
    recompute();
    return true;
}

void OfflineOutputTable::drop_planet(int planet_id) {
    std::erase_if(m_rates, [planet_id](const auto& entry) { return entry.first.first == planet_id; });
    recompute();
}

double OfflineOutputTable::rate_of(int planet_id, int mine_order_id) const {
    auto it = m_rates.find({planet_id, mine_order_id});
    return it == m_rates.end() ? 0 : it->second;
}

double OfflineOutputTable::planet_sum(int planet_id) const {
    double sum = 0;
    for (const auto& entry : m_rates)
        if (entry.first.first == planet_id) sum += entry.second;
    return sum;
}

void OfflineOutputTable::recompute() {
    // Summed from zero, so replacing 2 by 5 beside a 3 gives 8 with no leftover rounding error.
    m_sum = 0;
    for (const auto& entry : m_rates) m_sum += entry.second;
}

}  // namespace game
