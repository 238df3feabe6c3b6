#include "core/validate/Rules.h"

namespace game {

namespace {
template <class R>
void report_out_of_range(const std::vector<R>& records, Findings& out) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        for (const OutOfRange& field : out_of_range(records[i])) {
            out.add(R::table_file, static_cast<int>(i), field.key, field.range.refusal(field.value));
        }
    }
}
}  // namespace

void check_field_ranges(const TableSet& set, Findings& out) {
    report_out_of_range(set.planets, out);
    report_out_of_range(set.mines, out);
    report_out_of_range(set.ores, out);
    report_out_of_range(set.mine_positions, out);
    report_out_of_range(set.built_mines, out);
    report_out_of_range(set.players, out);
    report_out_of_range(set.buffs, out);
    report_out_of_range(set.events, out);
    report_out_of_range(set.builds, out);
    report_out_of_range(set.battles, out);
    report_out_of_range(set.roles, out);
    report_out_of_range(set.enemies, out);
    report_out_of_range(set.prizes, out);
    report_out_of_range(set.offers, out);
}

}  // namespace game
