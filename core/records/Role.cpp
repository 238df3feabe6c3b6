#include "core/records/Role.h"

#include <nlohmann/json.hpp>

#include "core/records/JsonNumber.h"

namespace game {

template <>
Role read_record<Role>(const nlohmann::json& in, RecordReader& reader) {
    Role r;
    if (!reader.expect_object(in)) {
        return r;
    }
    reader.read(in, "role_name", r.role_name);
    reader.read(in, "role_type", r.role_type);
    reader.read(in, "role_quality", r.role_quality);
    reader.read(in, "role_health", r.role_health);
    reader.read(in, "role_attack_num", r.role_attack_num);
    reader.read(in, "move_speed", r.move_speed);
    reader.read(in, "attack_interval_time", r.attack_interval_time);
    reader.read(in, "attack_distance", r.attack_distance);
    reader.read(in, "output_limit", r.output_limit);
    reader.read(in, "output_time", r.output_time);
    reader.read(in, "unlock_condition", r.unlock_condition);
    reader.read(in, "level", r.level);
    reader.read(in, "state", r.state);
    reader.read(in, "go_time", r.go_time);
    reader.read(in, "walk_anima", r.walk_anima);
    reader.read(in, "hit_anima", r.hit_anima);
    reader.read(in, "death_anima", r.death_anima);
    r.extra = reader.unknown_keys(in);
    return r;
}

nlohmann::json to_json(const Role& r) {
    nlohmann::json out = r.extra.json();
    out["role_name"] = r.role_name;
    out["role_type"] = r.role_type;
    out["role_quality"] = r.role_quality;
    out["role_health"] = json_number(r.role_health);
    out["role_attack_num"] = json_number(r.role_attack_num);
    out["move_speed"] = json_number(r.move_speed);
    out["attack_interval_time"] = json_number(r.attack_interval_time);
    out["attack_distance"] = json_number(r.attack_distance);
    out["output_limit"] = r.output_limit;
    out["output_time"] = json_number(r.output_time);
    out["unlock_condition"] = r.unlock_condition;
    out["level"] = r.level;
    out["state"] = r.state;
    out["go_time"] = json_number(r.go_time);
    out["walk_anima"] = r.walk_anima;
    out["hit_anima"] = r.hit_anima;
    out["death_anima"] = r.death_anima;
    return out;
}

}  // namespace game
