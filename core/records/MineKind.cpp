#include "core/records/MineKind.h"

#include <nlohmann/json.hpp>

#include <string>

#include "core/records/JsonNumber.h"

namespace game {

namespace {
std::string level_time_key(std::size_t i) { return "level" + std::to_string(i + 1) + "_time"; }
std::string level_condition_key(std::size_t i) { return "level" + std::to_string(i + 1) + "_condition"; }
}  // namespace

template <>
MineKind read_record<MineKind>(const nlohmann::json& in, RecordReader& reader) {
    MineKind r;
    if (!reader.expect_object(in)) {
        return r;
    }
    reader.read(in, "mine_id", r.mine_id);
    reader.read(in, "mine_name", r.mine_name);
    reader.read(in, "mine_texture", r.mine_texture);
    reader.read(in, "unlock_condition", r.unlock_condition);
    reader.read(in, "unlock_time", r.unlock_time);
    reader.read(in, "bind_ore_id", r.bind_ore_id);
    for (std::size_t i = 0; i < r.level_time.size(); ++i) {
        reader.read(in, level_time_key(i), r.level_time[i]);
    }
    for (std::size_t i = 0; i < r.level_condition.size(); ++i) {
        reader.read(in, level_condition_key(i), r.level_condition[i]);
    }
    r.extra = reader.unknown_keys(in);
    return r;
}

nlohmann::json to_json(const MineKind& r) {
    nlohmann::json out = r.extra.json();
    out["mine_id"] = r.mine_id;
    out["mine_name"] = r.mine_name;
    out["mine_texture"] = r.mine_texture;
    out["unlock_condition"] = json_number(r.unlock_condition);
    out["unlock_time"] = json_number(r.unlock_time);
    out["bind_ore_id"] = r.bind_ore_id;
    for (std::size_t i = 0; i < r.level_time.size(); ++i) {
        out[level_time_key(i)] = json_number(r.level_time[i]);
    }
    for (std::size_t i = 0; i < r.level_condition.size(); ++i) {
        out[level_condition_key(i)] = json_number(r.level_condition[i]);
    }
    return out;
}

}  // namespace game
