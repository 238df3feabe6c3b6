#include "core/records/MinePos.h"

#include <nlohmann/json.hpp>

#include "core/records/JsonNumber.h"

namespace game {

template <>
MinePos read_record<MinePos>(const nlohmann::json& in, RecordReader& reader) {
    MinePos r;
    if (!reader.expect_object(in)) {
        return r;
    }
    reader.read(in, "pos_x", r.pos_x);
    reader.read(in, "pos_y", r.pos_y);
    r.extra = reader.unknown_keys(in);
    return r;
}

nlohmann::json to_json(const MinePos& r) {
    nlohmann::json out = r.extra.json();
    out["pos_x"] = json_number(r.pos_x);
    out["pos_y"] = json_number(r.pos_y);
    return out;
}

}  // namespace game
