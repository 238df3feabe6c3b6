#pragma once
#include <array>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/records/ExtraKeys.h"
#include "core/records/Fields.h"
#include "core/records/RecordReader.h"

namespace game {

// battle.json: one battle; battle id k is record k.
struct Battle {
    static constexpr const char* table_file = "battle.json";

    int battle_id = 0;
    std::string battle_name;
    std::string star_sign_id;  // name of the sign page holding the battle
    double base_flood = 0;  // health of the enemy base
    // enemy_id[g] is "enemy_id_<g + 1>", a position in enemy.json
    std::array<int, 4> enemy_id{0, 0, 0, 0};
    // 0: the group is absent
    std::array<int, 4> enemy_num{0, 0, 0, 0};
    // currency ids, -1 for an empty slot
    std::array<int, 3> reward_id{-1, -1, -1};
    std::array<double, 3> reward_num{0, 0, 0};
    int is_done = 0;
    // Keys the record was read with that the game does not know, written back unchanged.
    ExtraKeys extra{};
};

// What a star on the map is captioned with: the name after the sign's "·", or all of it.
std::string battle_stage_name(const std::string& battle_name);

// The fields of the record in table order, with the range of each number.
void visit_fields(Battle& record, FieldVisitor& visit);

template <>
Battle read_record<Battle>(const nlohmann::json& in, RecordReader& reader);
nlohmann::json to_json(const Battle& record);

}  // namespace game
