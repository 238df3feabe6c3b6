/*
 * Runs the groups of rules over a loaded set and gathers their findings in one list, read problems
 * first and then in call order. The start-up check loads the save tables, validates them and logs
 * each finding.
 */
#include "core/validate/Validate.h"

#include "core/validate/Rules.h"

namespace game {

std::vector<Finding> validate_tables(const TableSet& set) {
    Findings out;
    for (const Finding& f : set.read_findings) {
        out.add(f.table, f.record, f.field, f.message);
    }
    check_field_ranges(set, out);
    check_planets(set, out);
    check_mines_and_ores(set, out);
    check_builds(set, out);
    check_player(set, out);
    check_buffs(set, out);
    check_events(set, out);
    check_battles(set, out);
    check_units(set, out);
    check_prizes(set, out);
    check_shop(set, out);
    // Hands the list out by move, so the collector must not be relied on afterwards.
    return out.take();
}

int log_save_findings(const std::string& data_dir, engine::Log& log) {
    // The reader's own lines would repeat every read finding, so it reads into a quiet log.
    engine::Log quiet;
    quiet.set_echo_to_stderr(false);
    const TableSet set = load_tables_from_saves(data_dir, quiet);
    const std::vector<Finding> findings = validate_tables(set);
    for (const Finding& finding : findings) {
        log.line("save check: " + describe(finding));
    }
    return static_cast<int>(findings.size());
}

}  // namespace game
