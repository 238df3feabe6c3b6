#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/records/ExtraKeys.h"
#include "core/records/Fields.h"
#include "core/records/RecordReader.h"

namespace game {

// load_mine.json: one built mine slot.
struct LoadMine {
    static constexpr const char* table_file = "load_mine.json";

    int planet_id = 0;
    int mine_order_id = 0;  // slot order 0..5
    int level = 1;  // 1..20
    // Keys the record was read with that the game does not know, written back unchanged.
    ExtraKeys extra{};
};

// The fields of the record in table order, with the range of each number.
void visit_fields(LoadMine& record, FieldVisitor& visit);

template <>
LoadMine read_record<LoadMine>(const nlohmann::json& in, RecordReader& reader);
nlohmann::json to_json(const LoadMine& record);

}  // namespace game
