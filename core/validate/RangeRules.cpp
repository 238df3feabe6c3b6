/*
 * Runs the range check of each record type over all tables of the set, turning each out-of-range
 * field into a finding that carries the range's own refusal text.
 */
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
    set.for_each_table([&](const auto& records) { report_out_of_range(records, out); });
}

}  // namespace game
