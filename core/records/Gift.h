#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/records/ExtraKeys.h"
#include "core/records/Fields.h"
#include "core/records/RecordReader.h"

namespace game {

// gift.json: one prize line of a box kind.
struct Gift {
    static constexpr const char* table_file = "gift.json";

    int box_id = 0;  // box currency 10, 11 or 12
    int gift_id = 0;  // currency id of the prize
    double gift_num = 0;
    int gift_quality = 0;  // frame of "gift_quality"
    int rate_num = 0;  // cumulative threshold in percent
    // Keys the record was read with that the game does not know, written back unchanged.
    ExtraKeys extra{};
};

// The fields of the record in table order, with the range of each number.
void visit_fields(Gift& record, FieldVisitor& visit);

template <>
Gift read_record<Gift>(const nlohmann::json& in, RecordReader& reader);
nlohmann::json to_json(const Gift& record);

}  // namespace game
