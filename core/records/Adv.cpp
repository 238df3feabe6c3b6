/*
 * Names the fields of an offer once, and both read_record and to_json go through that list, so the
 * two directions share their keys.
 */
#include "core/records/Adv.h"

#include "core/records/FieldIO.h"

namespace game {

void visit_fields(Adv& r, FieldVisitor& v) {
    v.text("title", r.title);
    // The range takes in 0 to 3; reading does not enforce it, RangeCheck reports it.
    v.number("type", r.type, between(0, exchange_type));
    v.number("get_id", r.get_id, between(1, 13));
    v.number("get_num", r.get_num, at_least(0));
    v.number("sum_counts", r.sum_counts, at_least(0));
    v.number("use_counts", r.use_counts, at_least(0));
}

template <>
Adv read_record<Adv>(const nlohmann::json& in, RecordReader& reader) {
    return read_fields<Adv>(in, reader);
}

nlohmann::json to_json(const Adv& r) { return write_fields(r); }

}  // namespace game
