#include "core/records/Battle.h"

#include <nlohmann/json.hpp>

#include <string>

#include "core/records/JsonNumber.h"

namespace game {

namespace {
std::string enemy_id_key(std::size_t i) { return "enemy_id_" + std::to_string(i + 1); }
std::string enemy_num_key(std::size_t i) { return "enemy_num_" + std::to_string(i + 1); }
std::string reward_id_key(std::size_t i) { return "reward_id_" + std::to_string(i + 1); }
std::string reward_num_key(std::size_t i) { return "reward_num_" + std::to_string(i + 1); }
}  // namespace

template <>
Battle read_record<Battle>(const nlohmann::json& in, RecordReader& reader) {
    Battle r;
    if (!reader.expect_object(in)) {
        return r;
    }
    reader.read(in, "battle_id", r.battle_id);
    reader.read(in, "battle_name", r.battle_name);
    reader.read(in, "star_sign_id", r.star_sign_id);
    reader.read(in, "base_flood", r.base_flood);
    for (std::size_t i = 0; i < r.enemy_id.size(); ++i) {
        reader.read(in, enemy_id_key(i), r.enemy_id[i]);
    }
    for (std::size_t i = 0; i < r.enemy_num.size(); ++i) {
        reader.read(in, enemy_num_key(i), r.enemy_num[i]);
    }
    for (std::size_t i = 0; i < r.reward_id.size(); ++i) {
        reader.read(in, reward_id_key(i), r.reward_id[i]);
    }
    for (std::size_t i = 0; i < r.reward_num.size(); ++i) {
        reader.read(in, reward_num_key(i), r.reward_num[i]);
    }
    reader.read(in, "is_done", r.is_done);
    r.extra = reader.unknown_keys(in);
    return r;
}

nlohmann::json to_json(const Battle& r) {
    nlohmann::json out = r.extra.json();
    out["battle_id"] = r.battle_id;
    out["battle_name"] = r.battle_name;
    out["star_sign_id"] = r.star_sign_id;
    out["base_flood"] = json_number(r.base_flood);
    for (std::size_t i = 0; i < r.enemy_id.size(); ++i) {
        out[enemy_id_key(i)] = r.enemy_id[i];
    }
    for (std::size_t i = 0; i < r.enemy_num.size(); ++i) {
        out[enemy_num_key(i)] = r.enemy_num[i];
    }
    for (std::size_t i = 0; i < r.reward_id.size(); ++i) {
        out[reward_id_key(i)] = r.reward_id[i];
    }
    for (std::size_t i = 0; i < r.reward_num.size(); ++i) {
        out[reward_num_key(i)] = json_number(r.reward_num[i]);
    }
    out["is_done"] = r.is_done;
    return out;
}

}  // namespace game
