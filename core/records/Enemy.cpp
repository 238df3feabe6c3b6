#include "core/records/Enemy.h"

#include <nlohmann/json.hpp>

#include "core/records/JsonNumber.h"

namespace game {

template <>
Enemy read_record<Enemy>(const nlohmann::json& in, RecordReader& reader) {
    Enemy r;
    if (!reader.expect_object(in)) {
        return r;
    }
    reader.read(in, "enemy_name", r.enemy_name);
    reader.read(in, "enemy_type", r.enemy_type);
    reader.read(in, "enemy_health", r.enemy_health);
    reader.read(in, "enemy_attack_num", r.enemy_attack_num);
    reader.read(in, "move_speed", r.move_speed);
    reader.read(in, "attack_interval_time", r.attack_interval_time);
    reader.read(in, "attack_distance", r.attack_distance);
    reader.read(in, "group_injury_range", r.group_injury_range);
    reader.read(in, "idle_anima", r.idle_anima);
    reader.read(in, "walk_anima", r.walk_anima);
    reader.read(in, "hit_anima", r.hit_anima);
    reader.read(in, "death_anima", r.death_anima);
    reader.read(in, "output_time", r.output_time);
    r.extra = reader.unknown_keys(in);
    return r;
}

nlohmann::json to_json(const Enemy& r) {
    nlohmann::json out = r.extra.json();
    out["enemy_name"] = r.enemy_name;
    out["enemy_type"] = r.enemy_type;
    out["enemy_health"] = json_number(r.enemy_health);
    out["enemy_attack_num"] = json_number(r.enemy_attack_num);
    out["move_speed"] = json_number(r.move_speed);
    out["attack_interval_time"] = json_number(r.attack_interval_time);
    out["attack_distance"] = json_number(r.attack_distance);
    out["group_injury_range"] = json_number(r.group_injury_range);
    out["idle_anima"] = r.idle_anima;
    out["walk_anima"] = r.walk_anima;
    out["hit_anima"] = r.hit_anima;
    out["death_anima"] = r.death_anima;
    out["output_time"] = json_number(r.output_time);
    return out;
}

}  // namespace game
