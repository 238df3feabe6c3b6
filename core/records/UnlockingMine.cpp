#include "core/records/UnlockingMine.h"

#include "core/records/FieldIO.h"

namespace game {

void visit_fields(UnlockingMine& r, FieldVisitor& v) {
    // A finished build marks both ids -999, so they have no range of their own.
    v.number("planet_id", r.planet_id, any_number());
    v.number("mine_order_id", r.mine_order_id, any_number());
    v.number("left_time", r.left_time, at_least(0));
}

template <>
UnlockingMine read_record<UnlockingMine>(const nlohmann::json& in, RecordReader& reader) {
    return read_fields<UnlockingMine>(in, reader);
}

nlohmann::json to_json(const UnlockingMine& r) { return write_fields(r); }

}  // namespace game
