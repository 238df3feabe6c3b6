#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/records/ExtraKeys.h"
#include "core/records/Fields.h"
#include "core/records/RecordReader.h"

namespace game {

// role.json: one insect unit; unit id k is record k.
struct Role {
    static constexpr const char* table_file = "role.json";

    std::string role_name;
    int role_type = 0;  // 0 melee, 1 ranged
    int role_quality = 1;  // 1..5
    double role_health = 0;
    double role_attack_num = 0;
    double move_speed = 0;  // in steps of 50 pixels per second
    double attack_interval_time = 1;  // attacks per second
    double attack_distance = 1;
    int output_limit = 0;  // eggs per battle
    double output_time = 1;  // seconds between hatchings
    std::string unlock_condition;  // four ore ids joined by commas
    int level = 0;  // evolution 0..5
    int state = 1;  // 1 locked, 2 unlocked, 3 deployed
    double go_time = 0;  // Unix seconds of deployment, 0 when not deployed
    std::string walk_anima;
    std::string hit_anima;
    std::string death_anima;
    // Keys the record was read with that the game does not know, written back unchanged.
    ExtraKeys extra{};
};

// The fields of the record in table order, with the range of each number.
void visit_fields(Role& record, FieldVisitor& visit);

template <>
Role read_record<Role>(const nlohmann::json& in, RecordReader& reader);
nlohmann::json to_json(const Role& record);

}  // namespace game
