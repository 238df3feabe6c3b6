#include "core/validate/Rules.h"

namespace game {

namespace {
template <class R>
void check_ranges(const std::vector<R>& records, Findings& out) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        for (const OutOfRange& field : out_of_range(records[i])) {
            out.add(R::table_file, static_cast<int>(i), field.key, field.range.refusal(field.value));
        }
    }
}
}  // namespace

void check_field_ranges(const TableSet& set, Findings& out) {
    check_ranges(set.planets, out);
    check_ranges(set.mines, out);
    check_ranges(set.ores, out);
    check_ranges(set.mine_positions, out);
    check_ranges(set.built_mines, out);
    check_ranges(set.players, out);
    check_ranges(set.buffs, out);
    check_ranges(set.events, out);
    check_ranges(set.builds, out);
    check_ranges(set.battles, out);
    check_ranges(set.roles, out);
    check_ranges(set.enemies, out);
    check_ranges(set.prizes, out);
    check_ranges(set.offers, out);
}

}  // namespace game
