#include "core/records/Adventure.h"

#include <nlohmann/json.hpp>

#include <string>

#include "core/records/JsonNumber.h"

namespace game {

namespace {
std::string adventure_choice_key(std::size_t i) { return "adventure_choice_" + std::to_string(i + 1); }
std::string end_key(std::size_t i) { return "end_" + std::to_string(i + 1); }
std::string reward_type_key(std::size_t i) { return "reward_type_" + std::to_string(i + 1); }
std::string reward_val_key(std::size_t i) { return "reward_val_" + std::to_string(i + 1); }
}  // namespace

template <>
Adventure read_record<Adventure>(const nlohmann::json& in, RecordReader& reader) {
    Adventure r;
    if (!reader.expect_object(in)) {
        return r;
    }
    reader.read(in, "adventure_name", r.adventure_name);
    reader.read(in, "adventure_desc", r.adventure_desc);
    reader.read(in, "adventure_icon", r.adventure_icon);
    for (std::size_t i = 0; i < r.adventure_choice.size(); ++i) {
        reader.read(in, adventure_choice_key(i), r.adventure_choice[i]);
    }
    for (std::size_t i = 0; i < r.end.size(); ++i) {
        reader.read(in, end_key(i), r.end[i]);
    }
    for (std::size_t i = 0; i < r.reward_type.size(); ++i) {
        reader.read(in, reward_type_key(i), r.reward_type[i]);
    }
    for (std::size_t i = 0; i < r.reward_val.size(); ++i) {
        reader.read(in, reward_val_key(i), r.reward_val[i]);
    }
    reader.read(in, "adventure_repeat", r.adventure_repeat);
    reader.read(in, "is_done", r.is_done);
    reader.read(in, "unlock_factor", r.unlock_factor);
    r.extra = reader.unknown_keys(in);
    return r;
}

nlohmann::json to_json(const Adventure& r) {
    nlohmann::json out = r.extra.json();
    out["adventure_name"] = r.adventure_name;
    out["adventure_desc"] = r.adventure_desc;
    out["adventure_icon"] = r.adventure_icon;
    for (std::size_t i = 0; i < r.adventure_choice.size(); ++i) {
        out[adventure_choice_key(i)] = r.adventure_choice[i];
    }
    for (std::size_t i = 0; i < r.end.size(); ++i) {
        out[end_key(i)] = r.end[i];
    }
    for (std::size_t i = 0; i < r.reward_type.size(); ++i) {
        out[reward_type_key(i)] = r.reward_type[i];
    }
    for (std::size_t i = 0; i < r.reward_val.size(); ++i) {
        out[reward_val_key(i)] = json_number(r.reward_val[i]);
    }
    out["adventure_repeat"] = r.adventure_repeat;
    out["is_done"] = r.is_done;
    out["unlock_factor"] = r.unlock_factor;
    return out;
}

}  // namespace game
