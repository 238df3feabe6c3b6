#pragma once
#include <optional>
#include <vector>

#include "core/records/Intensify.h"

namespace game {

class Tables;

// The sixteen buff types of intensify.json's `intensify_type`.
enum class BuffType : int {
    ore_value = 1,              // percent on every mine's ore value
    explore_point_limit = 2,    // the explore-point limit (last record wins)
    explore_point_period = 3,   // percent off the explore-point period
    planet_chance = 4,          // percentage points on finding a planet
    offline_cap = 5,            // hours on the offline income cap
    one_click_collect = 6,      // minutes of the one-click collect cooldown (last record wins)
    planet_limit = 7,           // planets that may be held (last record wins)
    event_reward = 8,           // percent on exploration event rewards
    upgrade_cost = 9,           // percent off mine upgrades
    build_time = 10,            // percent off mine builds
    ore_quality_value = 11,     // percent on ore value, matched by ore quality
    planet_level_value = 12,    // percent on ore value, matched by planet level
    double_drop = 13,           // percent chance of two ores, matched by planet level
    triple_drop = 14,           // percent chance of three ores, matched by planet level
    ore_quality_interval = 15,  // percent off the production interval, matched by ore quality
    planet_level_interval = 16, // percent off the production interval, matched by planet level
};

// The type a record or an update_task_list raise names by number.
constexpr BuffType buff_type(int number) { return static_cast<BuffType>(number); }

// Value of one record: initial + (level - 1) x per level; 0 while not bought (level 0).
double buff_value(const Intensify& record);
// Value of buff type `type` over the table: the limit, the cooldown and the planet limit take
// the last active record in table order, every other type adds its active records. For the
// matched types (11 to 16) pass the quality (ore quality or planet grade); others ignore it.
double buff_type_value(const std::vector<Intensify>& table, BuffType type, std::optional<int> quality = std::nullopt);
// What the game applies of a value of buff type `type`: the explore-point limit and the
// planet limit are counts and are rounded to whole ones. The buff card shows this too, so
// its figure is the one applied.
double applied_buff_value(BuffType type, double value);
// Whether any record of `type` is active.
bool buff_type_active(const std::vector<Intensify>& table, BuffType type);
// Reads the save table and computes the value.
double buff_type_value(Tables& tables, BuffType type, std::optional<int> quality = std::nullopt);

// A timer length made from a percent-off factor never reaches zero: no timer may fire more
// than once a frame, whatever the buff data says.
double floored_duration(double seconds);

}  // namespace game
