#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/records/ExtraKeys.h"
#include "core/records/Fields.h"
#include "core/records/RecordReader.h"

namespace game {

// intensify.json: one buff record, addressed by position.
struct Intensify {
    static constexpr const char* table_file = "intensify.json";

    int intensify_type = 1;  // 1..16
    int intensify_unlock_level = 0;  // 0 not bought .. 6 top
    int unlock_factor = -1;  // -1, or the position of the record that must reach level 6 first
    double intensify_initial_val = 0;
    double intensify_lv_val = 0;
    std::string intensify_name;
    std::string intensify_desc;  // the first "/n" is where the card writes the value
    int intensify_icon = 0;
    int consume_type = 3;  // currency id of the price
    double consume_val = 0;  // price of one level
    int quality = 0;  // types 11..16: ore quality or planet grade matched
    // Keys the record was read with that the game does not know, written back unchanged.
    ExtraKeys extra{};
};

// The fields of the record in table order, with the range of each number.
void visit_fields(Intensify& record, FieldVisitor& visit);

template <>
Intensify read_record<Intensify>(const nlohmann::json& in, RecordReader& reader);
nlohmann::json to_json(const Intensify& record);

}  // namespace game
