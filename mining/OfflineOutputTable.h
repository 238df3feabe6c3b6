#pragma once
#include <map>
#include <utility>
#include <vector>

#include "core/records/LoadMine.h"

namespace game {

// The latest coins per second of every built mine slot, keyed by planet and slot order, so
// any number of built slots fits and a given-up planet's slots can be dropped together.
class OfflineOutputTable {
public:
    // Stores `rate` for the slot if `built` holds a record for it and the rate is a finite
    // number not below 0; returns whether it was stored.
    bool report(int planet_id, int mine_order_id, double rate, const std::vector<LoadMine>& built);
    void drop_planet(int planet_id);
    double sum() const { return m_sum; }
    bool empty() const { return m_rates.empty(); }
    double rate_of(int planet_id, int mine_order_id) const;
    // The summed rates of one planet's slots.
    double planet_sum(int planet_id) const;

private:
    void recompute();

    std::map<std::pair<int, int>, double> m_rates;
    double m_sum = 0;
};

}  // namespace game
