/*
 * Names the saved fields of a unit with their ranges, and leaves reading and writing to the shared
 * field helpers.
 */
#include "core/records/Role.h"

#include "core/records/FieldIO.h"

namespace game {

void visit_fields(Role& r, FieldVisitor& v) {
    v.text("role_name", r.role_name);
    v.number("role_type", r.role_type, between(0, 1));
    v.number("role_quality", r.role_quality, between(1, 5));
    // above(0) shuts out zero itself, where at_least(0) on the next two fields lets it through.
    v.number("role_health", r.role_health, above(0));
    v.number("role_attack_num", r.role_attack_num, at_least(0));
    v.number("move_speed", r.move_speed, at_least(0));
    v.number("attack_interval_time", r.attack_interval_time, above(0));
    v.number("attack_distance", r.attack_distance, above(0));
    v.number("output_limit", r.output_limit, at_least(1));
    v.number("output_time", r.output_time, above(0));
    v.text("unlock_condition", r.unlock_condition);
    v.number("level", r.level, between(0, 5));
    v.number("state", r.state, between(0, 3));
    // Zero must stay in range because it marks a unit that is not deployed.
    v.number("go_time", r.go_time, at_least(0));
    v.text("walk_anima", r.walk_anima);
    v.text("hit_anima", r.hit_anima);
    v.text("death_anima", r.death_anima);
}

template <>
Role read_record<Role>(const nlohmann::json& in, RecordReader& reader) {
    return read_fields<Role>(in, reader);
}

// write_table() calls this for each record it puts in the data array.
nlohmann::json to_json(const Role& r) { return write_fields(r); }

}  // namespace game
