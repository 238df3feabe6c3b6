#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/records/ExtraKeys.h"
#include "core/records/Fields.h"
#include "core/records/RecordReader.h"

namespace game {

// enemy.json: one enemy kind; enemy id k is record k.
struct Enemy {
    static constexpr const char* table_file = "enemy.json";

    std::string enemy_name;
    int enemy_type = 0;  // 0 melee, 1 ranged
    double enemy_health = 0;  // whole in the shipped table
    double enemy_attack_num = 0;
    double move_speed = 0;
    double attack_interval_time = 1;
    double attack_distance = 1;
    double group_injury_range = 0;
    std::string idle_anima;
    std::string walk_anima;
    std::string hit_anima;
    std::string death_anima;
    double output_time = 1;  // seconds between two appearances
    // Keys the record was read with that the game does not know, written back unchanged.
    ExtraKeys extra{};
};

// The fields of the record in table order, with the range of each number.
void visit_fields(Enemy& record, FieldVisitor& visit);

template <>
Enemy read_record<Enemy>(const nlohmann::json& in, RecordReader& reader);
nlohmann::json to_json(const Enemy& record);

}  // namespace game
