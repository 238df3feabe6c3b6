#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/records/ExtraKeys.h"
#include "core/records/Fields.h"
#include "core/records/RecordReader.h"

namespace game {

// mine_pos.json: position of the mine slot with this record's slot order.
struct MinePos {
    static constexpr const char* table_file = "mine_pos.json";

    double pos_x = 0;
    double pos_y = 0;
    // Keys the record was read with that the game does not know, written back unchanged.
    ExtraKeys extra{};
};

// The fields of the record in table order, with the range of each number.
void visit_fields(MinePos& record, FieldVisitor& visit);

template <>
MinePos read_record<MinePos>(const nlohmann::json& in, RecordReader& reader);
nlohmann::json to_json(const MinePos& record);

}  // namespace game
