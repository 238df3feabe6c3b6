/*
 * Names the two saved coordinates of a slot position with their ranges, and leaves reading and
 * writing to the shared field helpers.
 */
#include "core/records/MinePos.h"

#include "core/records/FieldIO.h"

namespace game {

void visit_fields(MinePos& r, FieldVisitor& v) {
    v.number("pos_x", r.pos_x, between(0, 750));
    v.number("pos_y", r.pos_y, between(0, 1334));
}

template <>
MinePos read_record<MinePos>(const nlohmann::json& in, RecordReader& reader) {
    return read_fields<MinePos>(in, reader);
}

nlohmann::json to_json(const MinePos& r) { return write_fields(r); }

}  // namespace game
