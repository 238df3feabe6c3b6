#pragma once
#include <array>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/records/ExtraKeys.h"
#include "core/records/Fields.h"
#include "core/records/RecordReader.h"

namespace game {

// adventure.json: one exploration event, addressed by position.
struct Adventure {
    static constexpr const char* table_file = "adventure.json";

    std::string adventure_name;
    std::string adventure_desc;
    int adventure_icon = 0;
    // adventure_choice[i] is "adventure_choice_<i + 1>"
    std::array<std::string, 3> adventure_choice{};
    // outcome texts, end[i] is "end_<i + 1>"
    std::array<std::string, 3> end{};
    // currency ids
    std::array<int, 3> reward_type{1, 1, 1};
    std::array<double, 3> reward_val{0, 0, 0};
    // What a choice takes before it pays (cost_type_<i + 1>, cost_val_<i + 1>): a currency
    // and an amount, read like a reward's; 0 takes nothing. Absent in tables of earlier versions.
    std::array<int, 3> cost_type{0, 0, 0};
    std::array<double, 3> cost_val{0, 0, 0};
    int adventure_repeat = 0;  // 0: one-time
    int is_done = 0;
    int unlock_factor = -1;  // -1, or the position of the event that must be done first
    // Keys the record was read with that the game does not know, written back unchanged.
    ExtraKeys extra{};
};

// The fields of the record in table order, with the range of each number.
void visit_fields(Adventure& record, FieldVisitor& visit);

template <>
Adventure read_record<Adventure>(const nlohmann::json& in, RecordReader& reader);
nlohmann::json to_json(const Adventure& record);

}  // namespace game
