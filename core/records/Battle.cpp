#include "core/records/Battle.h"

#include <string>

#include "core/records/FieldIO.h"

namespace game {

std::string battle_stage_name(const std::string& battle_name) {
    const std::string dot = "·";
    const auto at = battle_name.find(dot);
    return at == std::string::npos ? battle_name : battle_name.substr(at + dot.size());
}

void visit_fields(Battle& r, FieldVisitor& v) {
    v.number("battle_id", r.battle_id, any_number());
    v.text("battle_name", r.battle_name);
    v.text("star_sign_id", r.star_sign_id);
    v.number("base_flood", r.base_flood, above(0));
    // An absent group's enemy kind means nothing, so kinds are checked by the battle rules.
    for (std::size_t i = 0; i < r.enemy_id.size(); ++i) {
        v.number("enemy_id_" + std::to_string(i + 1), r.enemy_id[i], any_number());
    }
    for (std::size_t i = 0; i < r.enemy_num.size(); ++i) {
        v.number("enemy_num_" + std::to_string(i + 1), r.enemy_num[i], at_least(0));
    }
    // -1 marks an empty reward slot, so reward ids are checked by the battle rules.
    for (std::size_t i = 0; i < r.reward_id.size(); ++i) {
        v.number("reward_id_" + std::to_string(i + 1), r.reward_id[i], any_number());
    }
    for (std::size_t i = 0; i < r.reward_num.size(); ++i) {
        v.number("reward_num_" + std::to_string(i + 1), r.reward_num[i], at_least(0));
    }
    v.number("is_done", r.is_done, between(0, 1));
}

template <>
Battle read_record<Battle>(const nlohmann::json& in, RecordReader& reader) {
    return read_fields<Battle>(in, reader);
}

nlohmann::json to_json(const Battle& r) { return write_fields(r); }

}  // namespace game
