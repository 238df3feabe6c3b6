#include "core/records/Gift.h"

#include <nlohmann/json.hpp>

#include "core/records/JsonNumber.h"

namespace game {

template <>
Gift read_record<Gift>(const nlohmann::json& in, RecordReader& reader) {
    Gift r;
    if (!reader.expect_object(in)) {
        return r;
    }
    reader.read(in, "box_id", r.box_id);
    reader.read(in, "gift_id", r.gift_id);
    reader.read(in, "gift_num", r.gift_num);
    reader.read(in, "gift_quality", r.gift_quality);
    reader.read(in, "rate_num", r.rate_num);
    r.extra = reader.unknown_keys(in);
    return r;
}

nlohmann::json to_json(const Gift& r) {
    nlohmann::json out = r.extra.json();
    out["box_id"] = r.box_id;
    out["gift_id"] = r.gift_id;
    out["gift_num"] = json_number(r.gift_num);
    out["gift_quality"] = r.gift_quality;
    out["rate_num"] = r.rate_num;
    return out;
}

}  // namespace game
