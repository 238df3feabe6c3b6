/*
 * Names the fields of a prize line with their ranges, for reading, writing and checking alike.
 */
#include "core/records/Gift.h"

#include "core/records/FieldIO.h"

namespace game {

void visit_fields(Gift& r, FieldVisitor& v) {
    v.number("box_id", r.box_id, between(10, 12));
    v.number("gift_id", r.gift_id, between(1, 13));
    // A prize of 0 is out of range, and so is a rate_num of 0 below.
    v.number("gift_num", r.gift_num, above(0));
    v.number("gift_quality", r.gift_quality, at_least(0));
    v.number("rate_num", r.rate_num, between(1, 100));
}

template <>
Gift read_record<Gift>(const nlohmann::json& in, RecordReader& reader) {
    return read_fields<Gift>(in, reader);
}

nlohmann::json to_json(const Gift& r) { return write_fields(r); }

}  // namespace game
