#include "core/records/Ore.h"

#include <nlohmann/json.hpp>

#include "core/records/JsonNumber.h"

namespace game {

template <>
Ore read_record<Ore>(const nlohmann::json& in, RecordReader& reader) {
    Ore r;
    if (!reader.expect_object(in)) {
        return r;
    }
    reader.read(in, "ore_id", r.ore_id);
    reader.read(in, "ore_name", r.ore_name);
    reader.read(in, "ore_texture", r.ore_texture);
    reader.read(in, "ore_quality", r.ore_quality);
    reader.read(in, "ore_base_value", r.ore_base_value);
    reader.read(in, "is_unlock", r.is_unlock);
    reader.read(in, "is_click_reward", r.is_click_reward);
    r.extra = reader.unknown_keys(in);
    return r;
}

nlohmann::json to_json(const Ore& r) {
    nlohmann::json out = r.extra.json();
    out["ore_id"] = r.ore_id;
    out["ore_name"] = r.ore_name;
    out["ore_texture"] = r.ore_texture;
    out["ore_quality"] = r.ore_quality;
    out["ore_base_value"] = json_number(r.ore_base_value);
    out["is_unlock"] = r.is_unlock;
    out["is_click_reward"] = r.is_click_reward;
    return out;
}

}  // namespace game
