/*
 * Names the saved fields of a built mine slot with their ranges, and leaves reading and writing to
 * the shared field helpers.
 */
#include "core/records/LoadMine.h"

#include "core/records/FieldIO.h"
#include "core/records/MineKind.h"

namespace game {

void visit_fields(LoadMine& r, FieldVisitor& v) {
    v.number("planet_id", r.planet_id, any_number());
    v.number("mine_order_id", r.mine_order_id, between(0, 5));
    // Raising MineKind::top_level also widens this range.
    v.number("level", r.level, between(1, MineKind::top_level));
}

template <>
LoadMine read_record<LoadMine>(const nlohmann::json& in, RecordReader& reader) {
    return read_fields<LoadMine>(in, reader);
}

nlohmann::json to_json(const LoadMine& r) { return write_fields(r); }

}  // namespace game
