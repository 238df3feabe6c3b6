/*
 * Declares the data checks, which share one form: each reads the loaded tables and adds to the
 * caller's findings. Two inline helpers word numbers and test currency ids.
 */
#pragma once
#include <cmath>
#include <string>

#include "tools/lib/Finding.h"
#include "tools/lib/TableSet.h"

namespace game {

// Each group of rules adds its findings for one part of the game's data.
void check_planets(const TableSet& set, Findings& out);
void check_mines_and_ores(const TableSet& set, Findings& out);
void check_builds(const TableSet& set, Findings& out);
void check_player(const TableSet& set, Findings& out);
void check_buffs(const TableSet& set, Findings& out);
void check_events(const TableSet& set, Findings& out);
void check_battles(const TableSet& set, Findings& out);
void check_units(const TableSet& set, Findings& out);
void check_prizes(const TableSet& set, Findings& out);
void check_shop(const TableSet& set, Findings& out);

// Small shared wording.
inline std::string num_text(double value) {
    // Whole values print without a decimal part, 5.0 as 5; the size limit keeps the cast within
    // long long. Others lose their trailing zeros: 2.5 becomes 2.500000, then 2.5.
    if (std::floor(value) == value && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    std::string text = std::to_string(value);
    while (!text.empty() && text.back() == '0') text.pop_back();
    return text;
}

inline bool is_currency(int id) { return id >= 1 && id <= 13; }

}  // namespace game
