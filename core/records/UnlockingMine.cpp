#include "core/records/UnlockingMine.h"

#include <nlohmann/json.hpp>

#include "core/records/JsonNumber.h"

namespace game {

template <>
UnlockingMine read_record<UnlockingMine>(const nlohmann::json& in, RecordReader& reader) {
    UnlockingMine r;
    if (!reader.expect_object(in)) {
        return r;
    }
    reader.read(in, "planet_id", r.planet_id);
    reader.read(in, "mine_order_id", r.mine_order_id);
    reader.read(in, "left_time", r.left_time);
    r.extra = reader.unknown_keys(in);
    return r;
}

nlohmann::json to_json(const UnlockingMine& r) {
    nlohmann::json out = r.extra.json();
    out["planet_id"] = r.planet_id;
    out["mine_order_id"] = r.mine_order_id;
    out["left_time"] = json_number(r.left_time);
    return out;
}

}  // namespace game
