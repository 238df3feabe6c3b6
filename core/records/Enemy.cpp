/*
 * Names the fields of an enemy kind with their ranges, in one list that serves reading, writing
 * and the range checks.
 */
#include "core/records/Enemy.h"

#include "core/records/FieldIO.h"

namespace game {

void visit_fields(Enemy& r, FieldVisitor& v) {
    v.text("enemy_name", r.enemy_name);
    v.number("enemy_type", r.enemy_type, between(0, 1));
    // Zero is outside this range, as it is for the attack interval, the attack distance and the
    // output time; speed, attack and group range may be 0.
    v.number("enemy_health", r.enemy_health, above(0));
    v.number("enemy_attack_num", r.enemy_attack_num, at_least(0));
    v.number("move_speed", r.move_speed, at_least(0));
    v.number("attack_interval_time", r.attack_interval_time, above(0));
    v.number("attack_distance", r.attack_distance, above(0));
    v.number("group_injury_range", r.group_injury_range, at_least(0));
    v.text("idle_anima", r.idle_anima);
    v.text("walk_anima", r.walk_anima);
    v.text("hit_anima", r.hit_anima);
    v.text("death_anima", r.death_anima);
    v.number("output_time", r.output_time, above(0));
}

template <>
Enemy read_record<Enemy>(const nlohmann::json& in, RecordReader& reader) {
    return read_fields<Enemy>(in, reader);
}

nlohmann::json to_json(const Enemy& r) { return write_fields(r); }

}  // namespace game
