#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/records/ExtraKeys.h"
#include "core/records/Fields.h"
#include "core/records/RecordReader.h"

namespace game {

// planet.json: one planet; planet id n is record n - 1.
struct Planet {
    static constexpr const char* table_file = "planet.json";

    int planet_id = 0;
    std::string planet_name;
    int planet_texture = 0;  // frame in the strips "planet", "planet_mask", "little_planet"
    int planet_lv = 1;  // grade 1..6
    std::string desc;
    int is_unlock = 0;  // 0 not found, 1 offered, 2 held, 3 given up
    int unlock_order = 0;  // place on the planet bar while held, -1 once given up
    double income = 0;  // harvest pool as last saved
    std::string bind_mine;  // six mine kind ids joined by commas, slot 0 first
    std::string background_texture;  // picture name without ".png"
    int is_click_reward = 0;
    // Keys the record was read with that the game does not know, written back unchanged.
    ExtraKeys extra{};
};

// The fields of the record in table order, with the range of each number.
void visit_fields(Planet& record, FieldVisitor& visit);

template <>
Planet read_record<Planet>(const nlohmann::json& in, RecordReader& reader);
nlohmann::json to_json(const Planet& record);

}  // namespace game
