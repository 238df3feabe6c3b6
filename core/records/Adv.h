#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/records/ExtraKeys.h"
#include "core/records/Fields.h"
#include "core/records/RecordReader.h"

namespace game {

// adv.json: one shop offer (records 1..6) or video tier (records 7 and 8).
struct Adv {
    static constexpr const char* table_file = "adv.json";

    std::string title;
    int type = 0;  // 0 free, 1 video, other: 5 gas
    int get_id = 1;  // currency id granted
    double get_num = 0;
    int sum_counts = 0;  // daily cap
    int use_counts = 0;
    // Keys the record was read with that the game does not know, written back unchanged.
    ExtraKeys extra{};
};

// The fields of the record in table order, with the range of each number.
void visit_fields(Adv& record, FieldVisitor& visit);

template <>
Adv read_record<Adv>(const nlohmann::json& in, RecordReader& reader);
nlohmann::json to_json(const Adv& record);

}  // namespace game
