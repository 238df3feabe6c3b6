#include "core/records/LoadMine.h"

#include <nlohmann/json.hpp>

namespace game {

template <>
LoadMine read_record<LoadMine>(const nlohmann::json& in, RecordReader& reader) {
    LoadMine r;
    if (!reader.expect_object(in)) {
        return r;
    }
    reader.read(in, "planet_id", r.planet_id);
    reader.read(in, "mine_order_id", r.mine_order_id);
    reader.read(in, "level", r.level);
    r.extra = reader.unknown_keys(in);
    return r;
}

nlohmann::json to_json(const LoadMine& r) {
    nlohmann::json out = r.extra.json();
    out["planet_id"] = r.planet_id;
    out["mine_order_id"] = r.mine_order_id;
    out["level"] = r.level;
    return out;
}

}  // namespace game
