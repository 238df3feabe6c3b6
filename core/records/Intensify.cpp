#include "core/records/Intensify.h"

#include "core/records/FieldIO.h"

namespace game {

void visit_fields(Intensify& r, FieldVisitor& v) {
    v.number("intensify_type", r.intensify_type, between(1, 16));
    // Above the top level 6 is refused by the buff rules only: the max-load save buys beyond it.
    v.number("intensify_unlock_level", r.intensify_unlock_level, at_least(0));
    v.number("unlock_factor", r.unlock_factor, at_least(-1));
    v.number("intensify_initial_val", r.intensify_initial_val, any_number());
    v.number("intensify_lv_val", r.intensify_lv_val, any_number());
    v.text("intensify_name", r.intensify_name);
    v.text("intensify_desc", r.intensify_desc);
    v.number("intensify_icon", r.intensify_icon, at_least(0));
    // Only star dust buys a buff; the buff rules say so in their own words.
    v.number("consume_type", r.consume_type, any_number());
    v.number("consume_val", r.consume_val, above(0));
    v.number("quality", r.quality, at_least(0));
}

template <>
Intensify read_record<Intensify>(const nlohmann::json& in, RecordReader& reader) {
    return read_fields<Intensify>(in, reader);
}

nlohmann::json to_json(const Intensify& r) { return write_fields(r); }

}  // namespace game
