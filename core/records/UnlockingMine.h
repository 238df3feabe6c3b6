#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/records/ExtraKeys.h"
#include "core/records/Fields.h"
#include "core/records/RecordReader.h"

namespace game {

// unlocking_mine.json: one build in progress; both ids are -999 once it has finished.
struct UnlockingMine {
    static constexpr const char* table_file = "unlocking_mine.json";

    int planet_id = 0;
    int mine_order_id = 0;
    double left_time = 0;  // seconds left when last saved
    // Keys the record was read with that the game does not know, written back unchanged.
    ExtraKeys extra{};
};

// The fields of the record in table order, with the range of each number.
void visit_fields(UnlockingMine& record, FieldVisitor& visit);

template <>
UnlockingMine read_record<UnlockingMine>(const nlohmann::json& in, RecordReader& reader);
nlohmann::json to_json(const UnlockingMine& record);

}  // namespace game
