#pragma once
#include <cstddef>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/records/ExtraKeys.h"
#include "core/records/Fields.h"
#include "core/records/RecordReader.h"

namespace game {

// Records 1..6 are the shop's offers and 7 and 8 its video tiers, all counted by the day;
// the records after them are the star-coin exchange (type 3), whose counts last.
constexpr std::size_t daily_adv_records = 8;
constexpr int exchange_type = 3;

// adv.json: one shop offer (records 1..6), video tier (records 7 and 8) or exchange offer.
struct Adv {
    static constexpr const char* table_file = "adv.json";

    std::string title;
    int type = 0;  // 0 free, 1 video, 3 exchange, other: 5 gas
    int get_id = 1;  // currency id granted
    double get_num = 0;
    int sum_counts = 0;  // daily cap; none for the exchange
    int use_counts = 0;  // today's uses; purchases so far for the exchange
    // Keys the record was read with that the game does not know, written back unchanged.
    ExtraKeys extra{};
};

// The fields of the record in table order, with the range of each number.
void visit_fields(Adv& record, FieldVisitor& visit);

template <>
Adv read_record<Adv>(const nlohmann::json& in, RecordReader& reader);
nlohmann::json to_json(const Adv& record);

}  // namespace game
