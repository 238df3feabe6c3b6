#include "core/records/Planet.h"

#include <nlohmann/json.hpp>

#include "core/records/JsonNumber.h"

namespace game {

template <>
Planet read_record<Planet>(const nlohmann::json& in, RecordReader& reader) {
    Planet r;
    if (!reader.expect_object(in)) {
        return r;
    }
    reader.read(in, "planet_id", r.planet_id);
    reader.read(in, "planet_name", r.planet_name);
    reader.read(in, "planet_texture", r.planet_texture);
    reader.read(in, "planet_lv", r.planet_lv);
    reader.read(in, "desc", r.desc);
    reader.read(in, "is_unlock", r.is_unlock);
    reader.read(in, "unlock_order", r.unlock_order);
    reader.read(in, "income", r.income);
    reader.read(in, "bind_mine", r.bind_mine);
    reader.read(in, "background_texture", r.background_texture);
    reader.read(in, "is_click_reward", r.is_click_reward);
    r.extra = reader.unknown_keys(in);
    return r;
}

nlohmann::json to_json(const Planet& r) {
    nlohmann::json out = r.extra.json();
    out["planet_id"] = r.planet_id;
    out["planet_name"] = r.planet_name;
    out["planet_texture"] = r.planet_texture;
    out["planet_lv"] = r.planet_lv;
    out["desc"] = r.desc;
    out["is_unlock"] = r.is_unlock;
    out["unlock_order"] = r.unlock_order;
    out["income"] = json_number(r.income);
    out["bind_mine"] = r.bind_mine;
    out["background_texture"] = r.background_texture;
    out["is_click_reward"] = r.is_click_reward;
    return out;
}

}  // namespace game
