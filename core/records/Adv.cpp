#include "core/records/Adv.h"

#include <nlohmann/json.hpp>

#include "core/records/JsonNumber.h"

namespace game {

template <>
Adv read_record<Adv>(const nlohmann::json& in, RecordReader& reader) {
    Adv r;
    if (!reader.expect_object(in)) {
        return r;
    }
    reader.read(in, "title", r.title);
    reader.read(in, "type", r.type);
    reader.read(in, "get_id", r.get_id);
    reader.read(in, "get_num", r.get_num);
    reader.read(in, "sum_counts", r.sum_counts);
    reader.read(in, "use_counts", r.use_counts);
    r.extra = reader.unknown_keys(in);
    return r;
}

nlohmann::json to_json(const Adv& r) {
    nlohmann::json out = r.extra.json();
    out["title"] = r.title;
    out["type"] = r.type;
    out["get_id"] = r.get_id;
    out["get_num"] = json_number(r.get_num);
    out["sum_counts"] = r.sum_counts;
    out["use_counts"] = r.use_counts;
    return out;
}

}  // namespace game
