/*
 * Names the saved fields of a planet with their ranges, and leaves reading and writing to the
 * shared field helpers.
 */
#include "core/records/Planet.h"

#include "core/records/FieldIO.h"

namespace game {

void visit_fields(Planet& r, FieldVisitor& v) {
    v.number("planet_id", r.planet_id, any_number());
    v.text("planet_name", r.planet_name);
    v.number("planet_texture", r.planet_texture, at_least(0));
    v.number("planet_lv", r.planet_lv, between(1, 6));
    v.text("desc", r.desc);
    // Four states, not a yes or no: 3 has to stay in range or a planet given up could not be told
    // from the others.
    v.number("is_unlock", r.is_unlock, between(0, 3));
    // The range starts at -1 because a planet given up has no place.
    v.number("unlock_order", r.unlock_order, at_least(-1));
    v.number("income", r.income, at_least(0));
    v.text("bind_mine", r.bind_mine);
    v.text("background_texture", r.background_texture);
    v.number("is_click_reward", r.is_click_reward, between(0, 1));
}

template <>
Planet read_record<Planet>(const nlohmann::json& in, RecordReader& reader) {
    return read_fields<Planet>(in, reader);
}

nlohmann::json to_json(const Planet& r) { return write_fields(r); }

}  // namespace game
