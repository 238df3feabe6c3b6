#include "core/records/Intensify.h"

#include <nlohmann/json.hpp>

#include "core/records/JsonNumber.h"

namespace game {

template <>
Intensify read_record<Intensify>(const nlohmann::json& in, RecordReader& reader) {
    Intensify r;
    if (!reader.expect_object(in)) {
        return r;
    }
    reader.read(in, "intensify_type", r.intensify_type);
    reader.read(in, "intensify_unlock_level", r.intensify_unlock_level);
    reader.read(in, "unlock_factor", r.unlock_factor);
    reader.read(in, "intensify_initial_val", r.intensify_initial_val);
    reader.read(in, "intensify_lv_val", r.intensify_lv_val);
    reader.read(in, "intensify_name", r.intensify_name);
    reader.read(in, "intensify_desc", r.intensify_desc);
    reader.read(in, "intensify_icon", r.intensify_icon);
    reader.read(in, "consume_type", r.consume_type);
    reader.read(in, "consume_val", r.consume_val);
    reader.read(in, "quality", r.quality);
    r.extra = reader.unknown_keys(in);
    return r;
}

nlohmann::json to_json(const Intensify& r) {
    nlohmann::json out = r.extra.json();
    out["intensify_type"] = r.intensify_type;
    out["intensify_unlock_level"] = r.intensify_unlock_level;
    out["unlock_factor"] = r.unlock_factor;
    out["intensify_initial_val"] = json_number(r.intensify_initial_val);
    out["intensify_lv_val"] = json_number(r.intensify_lv_val);
    out["intensify_name"] = r.intensify_name;
    out["intensify_desc"] = r.intensify_desc;
    out["intensify_icon"] = r.intensify_icon;
    out["consume_type"] = r.consume_type;
    out["consume_val"] = json_number(r.consume_val);
    out["quality"] = r.quality;
    return out;
}

}  // namespace game
