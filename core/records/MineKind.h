#pragma once
#include <array>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/records/ExtraKeys.h"
#include "core/records/Fields.h"
#include "core/records/RecordReader.h"

namespace game {

// mine.json: one mine kind; mine id n is record n - 1, and its ore is ore n.
struct MineKind {
    static constexpr const char* table_file = "mine.json";

    int mine_id = 0;
    std::string mine_name;
    int mine_texture = 0;
    double unlock_condition = 0;  // star coins to unlock a slot of this kind
    double unlock_time = 0;  // build time, seconds
    int bind_ore_id = 0;
    // A mine's levels run from 1 to this one.
    static constexpr int top_level = 20;
    // level_time[n - 1] is the output interval at level n ("level<n>_time")
    std::array<double, top_level> level_time{};
    // level_condition[n - 1] is the price of level n to n + 1 ("level<n>_condition")
    std::array<double, top_level - 1> level_condition{};
    // Keys the record was read with that the game does not know, written back unchanged.
    ExtraKeys extra{};
};

// The fields of the record in table order, with the range of each number.
void visit_fields(MineKind& record, FieldVisitor& visit);

template <>
MineKind read_record<MineKind>(const nlohmann::json& in, RecordReader& reader);
nlohmann::json to_json(const MineKind& record);

}  // namespace game
