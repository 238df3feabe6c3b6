/*
 * Names the saved fields of an ore with their ranges, and leaves reading and writing to the shared
 * field helpers.
 */
#include "core/records/Ore.h"

#include "core/records/FieldIO.h"

namespace game {

void visit_fields(Ore& r, FieldVisitor& v) {
    v.number("ore_id", r.ore_id, any_number());
    v.text("ore_name", r.ore_name);
    v.number("ore_texture", r.ore_texture, at_least(0));
    v.number("ore_quality", r.ore_quality, between(1, 5));
    v.number("ore_base_value", r.ore_base_value, above(0));
    // This flag and the next are integers held to 0 or 1, so the file carries numbers, not true or
    // false.
    v.number("is_unlock", r.is_unlock, between(0, 1));
    v.number("is_click_reward", r.is_click_reward, between(0, 1));
}

template <>
Ore read_record<Ore>(const nlohmann::json& in, RecordReader& reader) {
    return read_fields<Ore>(in, reader);
}

nlohmann::json to_json(const Ore& r) { return write_fields(r); }

}  // namespace game
