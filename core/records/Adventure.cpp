/*
 * Maps an exploration event to and from its table record through one field list. The arrays become
 * numbered keys, and the costs are optional fields, so a record without them can be read and
 * written back without gaining keys.
 */
#include "core/records/Adventure.h"

#include <string>

#include "core/records/FieldIO.h"

namespace game {

void visit_fields(Adventure& r, FieldVisitor& v) {
    v.text("adventure_name", r.adventure_name);
    v.text("adventure_desc", r.adventure_desc);
    v.number("adventure_icon", r.adventure_icon, at_least(0));
    // Keys count from 1 and the array from 0: element 0 is "adventure_choice_1".
    for (std::size_t i = 0; i < r.adventure_choice.size(); ++i) {
        v.text("adventure_choice_" + std::to_string(i + 1), r.adventure_choice[i]);
    }
    for (std::size_t i = 0; i < r.end.size(); ++i) {
        v.text("end_" + std::to_string(i + 1), r.end[i]);
    }
    for (std::size_t i = 0; i < r.reward_type.size(); ++i) {
        v.number("reward_type_" + std::to_string(i + 1), r.reward_type[i], between(1, 13));
    }
    for (std::size_t i = 0; i < r.reward_val.size(); ++i) {
        v.number("reward_val_" + std::to_string(i + 1), r.reward_val[i], at_least(0));
    }
    v.number("adventure_repeat", r.adventure_repeat, at_least(0));
    v.number("is_done", r.is_done, between(0, 1));
    v.number("unlock_factor", r.unlock_factor, at_least(-1));
    for (std::size_t i = 0; i < r.cost_type.size(); ++i) {
        // The range starts at 0, unlike the reward's 1, because 0 is the value for no cost. Type
        // and amount are left out separately: type 2 with amount 0 writes cost_type_1 but no
        // cost_val_1.
        v.optional_number("cost_type_" + std::to_string(i + 1), r.cost_type[i], between(0, 13), 0);
        v.optional_number("cost_val_" + std::to_string(i + 1), r.cost_val[i], at_least(0), 0);
    }
}

template <>
Adventure read_record<Adventure>(const nlohmann::json& in, RecordReader& reader) {
    return read_fields<Adventure>(in, reader);
}

nlohmann::json to_json(const Adventure& r) { return write_fields(r); }

}  // namespace game
