#pragma once
#include <string>
#include <vector>

#include "core/MineOutput.h"
#include "core/records/Intensify.h"

namespace game {

// The buff sums a mine slot works with, one per buff type that touches a mine. Each is
// the summed value of that type's active records (matched types: only the records whose
// quality is the slot's key), and is recomputed when a purchase names its type.
struct MineBuffTerms {
    double s1 = 0, s9 = 0, s10 = 0, s11 = 0, s12 = 0, s15 = 0, s16 = 0;

    // Keys of the matched types: 11 and 15 match the ore quality of the kind's bound ore,
    // 12 and 16 the planet's grade.
    int ore_quality = 0;
    int planet_lv = 0;

    // Recomputes the term of `type` from the buff table; false for a type no mine uses.
    bool recompute(const std::vector<Intensify>& table, int type);
    void recompute_all(const std::vector<Intensify>& table);

    double value_factor() const;       // 1 + (S1 + S11 + S12) / 100
    double cost_factor() const;        // 1 - S9 / 100, not below 0
    double build_time_factor() const;  // 1 - S10 / 100, not below 0
    double interval_factor() const;    // 1 - (S15 + S16) / 100, not below 0
};

// Buff types a mine slot computes itself (13 and 14 belong to its ore spawner).
bool is_mine_buff_type(int type);
// Types whose new value changes the shown output at once; 9 and 10 wait for the next use.
bool buff_type_refreshes_output(int type);

}  // namespace game
