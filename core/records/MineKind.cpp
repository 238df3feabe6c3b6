/*
 * Names the saved fields of a mine kind with their ranges, and builds the keys of its two
 * per-level arrays from the array index.
 */
#include "core/records/MineKind.h"

#include <string>

#include "core/records/FieldIO.h"

namespace game {

void visit_fields(MineKind& r, FieldVisitor& v) {
    v.number("mine_id", r.mine_id, any_number());
    v.text("mine_name", r.mine_name);
    v.number("mine_texture", r.mine_texture, at_least(0));
    v.number("unlock_condition", r.unlock_condition, at_least(0));
    v.number("unlock_time", r.unlock_time, at_least(0));
    v.number("bind_ore_id", r.bind_ore_id, any_number());
    // Keys count from 1 and indexes from 0: index 0 is level1_time, index 19 is level20_time.
    for (std::size_t i = 0; i < r.level_time.size(); ++i) {
        v.number("level" + std::to_string(i + 1) + "_time", r.level_time[i], above(0));
    }
    // One entry fewer than the times, ending at level19_condition, because the top level has no
    // next level to buy.
    for (std::size_t i = 0; i < r.level_condition.size(); ++i) {
        v.number("level" + std::to_string(i + 1) + "_condition", r.level_condition[i], at_least(0));
    }
}

template <>
MineKind read_record<MineKind>(const nlohmann::json& in, RecordReader& reader) {
    return read_fields<MineKind>(in, reader);
}

nlohmann::json to_json(const MineKind& r) { return write_fields(r); }

}  // namespace game
