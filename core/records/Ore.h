#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/records/ExtraKeys.h"
#include "core/records/Fields.h"
#include "core/records/RecordReader.h"

namespace game {

// ore.json: one ore; ore id n is record n - 1.
struct Ore {
    static constexpr const char* table_file = "ore.json";

    int ore_id = 0;
    std::string ore_name;
    int ore_texture = 0;
    int ore_quality = 1;  // 1..5
    double ore_base_value = 0;  // star coins per ore from a level-1 mine without buffs
    int is_unlock = 0;
    int is_click_reward = 0;
    // Keys the record was read with that the game does not know, written back unchanged.
    ExtraKeys extra{};
};

// The fields of the record in table order, with the range of each number.
void visit_fields(Ore& record, FieldVisitor& visit);

template <>
Ore read_record<Ore>(const nlohmann::json& in, RecordReader& reader);
nlohmann::json to_json(const Ore& record);

}  // namespace game
