#pragma once
#include <optional>
#include <vector>

#include "core/records/Intensify.h"

namespace game {

class Mining;

// Value of one record: initial + (level - 1) x per level; 0 while not bought (level 0).
double buff_value(const Intensify& record);
// Value of buff type `type` over the table: types 2, 6 and 7 take the last active record in
// table order, every other type adds its active records. For types 11 to 16 pass the
// quality (ore quality or planet grade) to match; other types ignore it.
double buff_type_value(const std::vector<Intensify>& table, int type, std::optional<int> quality = std::nullopt);
// Whether any record of `type` is active.
bool buff_type_active(const std::vector<Intensify>& table, int type);
// Reads the save table and computes the value.
double buff_type_value(Mining& hub, int type, std::optional<int> quality = std::nullopt);

// A timer length made from a percent-off factor never reaches zero: no timer may fire more
// than once a frame, whatever the buff data says.
double floored_duration(double seconds);

}  // namespace game
