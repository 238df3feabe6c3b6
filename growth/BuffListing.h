#pragma once
#include <string>
#include <vector>

#include "core/records/Intensify.h"

namespace game {

constexpr int buff_top_level = 6;

// Positions of the records the buff screen lists, in order: first every record below the
// top level whose prerequisite is none or at the top level, then every top-level record
// that is not of type 1.
std::vector<int> listed_buffs(const std::vector<Intensify>& table);

// The card level N of the record at `position`: its position for an unfinished type-1
// record (how far along the type-1 series it stands), else its level.
int buff_card_level(const Intensify& record, int position);

// The value a card shows for card level `n`: the value after the next purchase below the
// top level, the current value at it.
double buff_shown_value(const Intensify& record, int n);

// `desc` with its first "/n" replaced by `value` in plain decimal notation.
std::string buff_description(const std::string& desc, double value);

// What the buff gives now, in its description's unit: "当前 30%", "当前 12点".
std::string buff_effect_text(const std::string& desc, double value);

// 5 -> "5", 2.5 -> "2.5", 0.1 + 0.2 -> "0.3".
std::string plain_decimal(double value);

// The level a purchase at card level `n` writes: type 1 goes straight to the top.
int buff_level_after_purchase(const Intensify& record, int n);

}  // namespace game
