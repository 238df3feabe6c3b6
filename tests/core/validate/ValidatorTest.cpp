/*
 * Runs the table validator over the shipped JSON tables, over copies of them that each carry one
 * deliberate fault, and over a directory of save files. A faulty copy starts in shipped_docs(), is
 * changed in memory, and goes through validate_docs(), which turns each document back into text,
 * reads it into a TableSet and has the set validated. The fault cases lean on the shipped data:
 * their record numbers and expected figures hold only while those tables keep their order and
 * values. The save test instead works with real files and checks what reaches the log.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "core/records/TableInfo.h"
#include "core/validate/Validate.h"

namespace game {
namespace {

const std::string shipped = std::string(STARHIVE_SOURCE_DIR) + "/file";

using Docs = std::map<std::string, nlohmann::json>;

// Parses the shipped files anew on each call, so a caller may change the result freely. A file
// that cannot be opened leaves the text empty, and parsing empty or malformed text throws, so the
// test fails here rather than going on with a table silently absent.
Docs shipped_docs() {
    Docs docs;
    for (const TableInfo& info : table_infos()) {
        std::ifstream in(default_path_for(shipped, info.file_name));
        std::stringstream text;
        text << in.rdbuf();
        docs[std::string(info.file_name)] = nlohmann::json::parse(text.str());
    }
    return docs;
}

// The static is built once, on the first call, by the lambda that turns the echo off; later
// callers share the same log. Tests that look at log lines make their own instead.
engine::Log& quiet_log() {
    static engine::Log log = [] {
        engine::Log l;
        l.set_echo_to_stderr(false);
        return l;
    }();
    return log;
}

// Goes through text rather than handing over parsed JSON, so the reader's own checks for missing
// fields, unknown keys and wrong types run too. What the reader notices must travel inside the
// set, since that is all validate_tables() gets. A table erased from docs is never read, which
// leaves its part of the set as constructed; the "missing table" case relies on this.
std::vector<Finding> validate_docs(const Docs& docs) {
    TableSet set;
    for (const auto& [name, doc] : docs) {
        const std::string text = doc.dump();
        read_table_text(set, name, &text, quiet_log());
    }
    return validate_tables(set);
}

std::string all_text(const std::vector<Finding>& findings) {
    std::string text;
    for (const Finding& f : findings) text += describe(f) + "\n";
    return text;
}

// The baseline for the fault cases below: with no findings in the untouched tables, a finding
// there comes from the spoiled value. The text after << is printed only on failure.
TEST(Validator, ShippedTablesHaveNoFindings) {
    const auto findings = validate_tables(load_tables_from_folder(shipped, quiet_log()));
    EXPECT_TRUE(findings.empty()) << all_text(findings);
}

// One way to break the shipped tables and the finding it must cause. The table named is where the
// finding is expected, which need not be the table that spoil changes: erasing an ore is reported
// against mine.json.
struct Fault {
    const char* name;
    std::function<void(Docs&)> spoil;
    std::string table;
    // Position in the table's "data" array, counted from 0; -1 stands for a finding about the
    // table as a whole.
    int record;
    // Compared exactly, so an empty string demands a finding that names no field.
    std::string field;
    std::string words;  // part of the message
};

// Returns a reference into d, so assigning through it edits the document. Both operator[] calls on
// the JSON create what they do not find: an index past the end of the array pads it with nulls
// instead of failing, so a wrong index here would add records.
nlohmann::json& rec(Docs& d, const char* table, int i) { return d[table]["data"][static_cast<std::size_t>(i)]; }

// Each entry spoils one thing and names the finding expected from it. When a shipped table is
// reordered or rebalanced, the indexes and quoted numbers here have to be updated with it.
TEST(Validator, EachBrokenFixtureYieldsItsFinding) {
    const std::vector<Fault> faults = {
        {"grade out of its block", [](Docs& d) { rec(d, "planet.json", 3)["planet_lv"] = 2; },
         "planet.json", 3, "planet_lv", "stands in the block of grade 1"},
        {"planet id off its position", [](Docs& d) { rec(d, "planet.json", 4)["planet_id"] = 9; },
         "planet.json", 4, "planet_id", "should be 5"},
        {"bound mine kind missing", [](Docs& d) { rec(d, "planet.json", 5)["bind_mine"] = "1,2,3,4,5,99"; },
         "planet.json", 5, "bind_mine", "mine kind 99 does not exist"},
        {"text where a number belongs", [](Docs& d) { rec(d, "planet.json", 2)["income"] = "lots"; },
         "planet.json", 2, "income", "not a number"},
        {"missing field", [](Docs& d) { rec(d, "player_data.json", 0).erase("gas"); },
         "player_data.json", 0, "gas", "missing"},
        {"unknown key", [](Docs& d) { rec(d, "ore.json", 1)["ore_colour"] = 3; },
         "ore.json", 1, "ore_colour", "is not a field"},
        {"ore missing for a mine kind", [](Docs& d) { d["ore.json"]["data"].erase(35); },
         "mine.json", -1, "", "each kind needs its own ore"},
        {"mine bound to another ore", [](Docs& d) { rec(d, "mine.json", 4)["bind_ore_id"] = 7; },
         "mine.json", 4, "bind_ore_id", "differs"},
        {"sign page split", [](Docs& d) { rec(d, "battle.json", 5)["star_sign_id"] = rec(d, "battle.json", 0)["star_sign_id"]; },
         "battle.json", 5, "star_sign_id", "continues after other pages"},
        {"eleven sign pages",
         [](Docs& d) {
             // The sign to replace is read from the last record on every round. That record is
             // also the last one rewritten, so all others sharing its sign have been renamed
             // before the value compared against changes.
             for (auto& b : d["battle.json"]["data"])
                 if (b["star_sign_id"] == d["battle.json"]["data"].back()["star_sign_id"]) b["star_sign_id"] = "飞蛾座";
         },
         "battle.json", -1, "star_sign_id", "exactly twelve"},
        {"sign page the map lacks",
         [](Docs& d) {
             // The same rename with a different name. Here the finding is tied to a record,
             // whereas the wrong number of pages above is reported for the whole table.
             for (auto& b : d["battle.json"]["data"])
                 if (b["star_sign_id"] == d["battle.json"]["data"].back()["star_sign_id"]) b["star_sign_id"] = "天秤座";
         },
         "battle.json", 44, "star_sign_id", "no page of the star map"},
        {"enemy kind missing", [](Docs& d) { rec(d, "battle.json", 7)["enemy_id_1"] = 99; },
         "battle.json", 7, "enemy_id_1", "does not exist"},
        {"prize odds fall back", [](Docs& d) { rec(d, "gift.json", 2)["rate_num"] = 20; },
         "gift.json", 2, "rate_num", "never drawn"},
        {"prize odds stop short of 100", [](Docs& d) { rec(d, "gift.json", 4)["rate_num"] = 99; },
         "gift.json", 4, "rate_num", "last threshold is 99"},
        {"seven shop records", [](Docs& d) {
             auto& data = d["adv.json"]["data"];
             // Keeps records 0 to 6, seven in all, one short of the eight (six offers and two
             // video tiers) the message asks for.
             data.erase(data.begin() + 7, data.end());
         },
         "adv.json", -1, "", "six offers and the two video tiers"},
        {"an exchange offer of star dust", [](Docs& d) { rec(d, "adv.json", 9)["get_id"] = 3; },
         "adv.json", 9, "type", "neither gas nor gene fragments"},
        {"an exchange offer of another type", [](Docs& d) { rec(d, "adv.json", 8)["type"] = 1; },
         "adv.json", 8, "type", "not the exchange's 3"},
        {"buff prerequisite missing", [](Docs& d) { rec(d, "intensify.json", 8)["unlock_factor"] = 999; },
         "intensify.json", 8, "unlock_factor", "does not exist"},
        {"buff prerequisites in a cycle", [](Docs& d) { rec(d, "intensify.json", 0)["unlock_factor"] = 3; },
         "intensify.json", 0, "unlock_factor", "lead back"},
        {"explore time cut of 100%", [](Docs& d) {
             // All records of type 3 are raised together, and the finding is expected for the
             // table (record -1), not for a single buff.
             for (auto& b : d["intensify.json"]["data"])
                 if (b["intensify_type"] == 3) b["intensify_lv_val"] = 12;
         },
         "intensify.json", -1, "intensify_initial_val", "must stay below 100"},
        {"planet limit off the bar", [](Docs& d) {
             // 11 lies just above the range 2..10 that the loop further down looks for in the
             // message.
             for (auto& b : d["intensify.json"]["data"])
                 if (b["intensify_type"] == 7) b["intensify_initial_val"] = 11;
         },
         "intensify.json", -1, "", ""},  // checked below by field
        {"buff paid in gas", [](Docs& d) { rec(d, "intensify.json", 10)["consume_type"] = 2; },
         "intensify.json", 10, "consume_type", "never be bought"},
        {"buff levels that change nothing", [](Docs& d) { rec(d, "intensify.json", 17)["intensify_lv_val"] = 0; },
         "intensify.json", 17, "intensify_lv_val", "change nothing"},
        {"a planet chance with a fraction", [](Docs& d) { rec(d, "intensify.json", 10)["intensify_lv_val"] = 1.6; },
         "intensify.json", 10, "intensify_lv_val", "whole numbers"},
        {"an ore-value step with a per-level value", [](Docs& d) { rec(d, "intensify.json", 2)["intensify_lv_val"] = 5; },
         "intensify.json", 2, "intensify_lv_val", "bought whole"},
        {"a successor that starts where its predecessor ends",
         [](Docs& d) { rec(d, "intensify.json", 15)["intensify_initial_val"] = 2.5; },
         "intensify.json", 15, "intensify_initial_val", "changes nothing"},
        {"a planet limit no higher than the start", [](Docs& d) { rec(d, "intensify.json", 16)["intensify_initial_val"] = 3; },
         "intensify.json", 16, "intensify_initial_val", "no more than the player's starting 4"},
        {"a buff for an ore quality no ore has",
         [](Docs& d) {
             // Moves every ore of quality 5 to quality 4, so quality 5 is left without ores. The
             // edit is in ore.json, but the finding belongs to the buff record that refers to that
             // quality.
             for (auto& o : d["ore.json"]["data"])
                 if (o["ore_quality"] == 5) o["ore_quality"] = 4;
         },
         "intensify.json", 27, "quality", "no rule reads"},
        {"explore points that pay for exploring",
         [](Docs& d) {
             // The comma joins both assignments into one statement, so both depend on the if. As
             // each event with a non-zero adventure_repeat now pays 1 in its first reward slot,
             // that slot averages 1 however the events are weighted, which is the figure in the
             // expected message.
             for (auto& e : d["adventure.json"]["data"])
                 if (e["adventure_repeat"] != 0) e["reward_type_1"] = 4, e["reward_val_1"] = 1;
         },
         "adventure.json", -1, "reward_val", "returns 1 explore points on average"},
        {"event waits on a repeatable one", [](Docs& d) { rec(d, "adventure.json", 10)["unlock_factor"] = 0; },
         "adventure.json", 10, "unlock_factor", "is repeatable"},
        {"event pays an unknown currency", [](Docs& d) { rec(d, "adventure.json", 3)["reward_type_2"] = 14; },
         "adventure.json", 3, "reward_type_2", "14 is outside 1..13"},
        {"a trade that takes boxes", [](Docs& d) { rec(d, "adventure.json", 3)["cost_type_2"] = 11, rec(d, "adventure.json", 3)["cost_val_2"] = 1; },
         "adventure.json", 3, "cost_type_2", "not one a player spends"},
        {"a trade that takes what it pays", [](Docs& d) { rec(d, "adventure.json", 3)["cost_type_1"] = rec(d, "adventure.json", 3)["reward_type_1"], rec(d, "adventure.json", 3)["cost_val_1"] = 5; },
         "adventure.json", 3, "cost_type_1", "takes the currency it pays"},
        {"a cost of no currency", [](Docs& d) { rec(d, "adventure.json", 3)["cost_val_3"] = 5; },
         "adventure.json", 3, "cost_type_3", "of no currency"},
        {"a cost currency with nothing taken", [](Docs& d) { rec(d, "adventure.json", 3)["cost_type_3"] = 3; },
         "adventure.json", 3, "cost_val_3", "takes none of it"},
        {"ore worth less than nothing", [](Docs& d) { rec(d, "ore.json", 6)["ore_base_value"] = -1; },
         "ore.json", 6, "ore_base_value", "-1 is not above 0"},
        {"negative balance", [](Docs& d) { rec(d, "player_data.json", 0)["star_dust"] = -5; },
         "player_data.json", 0, "star_dust", "-5 is below 0"},
        {"unit needs an ore that does not exist", [](Docs& d) { rec(d, "role.json", 2)["unlock_condition"] = "1,2,3,99"; },
         "role.json", 2, "unlock_condition", "ore 99 does not exist"},
        {"player count disagrees with held planets", [](Docs& d) { rec(d, "player_data.json", 0)["unlock_planet_num"] = 2; },
         "player_data.json", 0, "unlock_planet_num", "planet.json holds 1"},
        {"built mine beyond level 20", [](Docs& d) { rec(d, "load_mine.json", 0)["level"] = 21; },
         "load_mine.json", 0, "level", "outside 1..20"},
        {"built mine without its ore found", [](Docs& d) { rec(d, "ore.json", 0)["is_unlock"] = 0; },
         "load_mine.json", 0, "", "not marked found"},
        {"missing table", [](Docs& d) { d.erase("enemy.json"); },
         "enemy.json", -1, "", "the table holds no enemy kinds"},
    };
    // Every fault gets fresh documents, so one edit cannot mask or cause another's finding. The
    // checks are EXPECT, not ASSERT, so one failing case does not keep the later ones from
    // running, and the trace puts the fault's name in the failure text.
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        Docs docs = shipped_docs();
        fault.spoil(docs);
        const auto findings = validate_docs(docs);
        // Empty words mark the case that cannot be matched by one fixed record number; its table,
        // record and field entries are not used.
        if (fault.words.empty()) {
            // The planet-limit case: every type-7 record is named at its own position.
            bool named = false;
            for (const Finding& f : findings)
                named |= f.table == "intensify.json" && f.record >= 0 && f.message.find("2..10") != std::string::npos;
            EXPECT_TRUE(named) << all_text(findings);
            continue;
        }
        bool found = false;
        // Table, record, field and words must all match within the same finding. Other findings
        // are tolerated, because one edit may break several rules at once.
        for (const Finding& f : findings) {
            found |= f.table == fault.table && f.record == fault.record && f.field == fault.field &&
                     f.message.find(fault.words) != std::string::npos;
        }
        EXPECT_TRUE(found) << "expected " << fault.table << " record " << fault.record << " field " << fault.field
                           << " \"" << fault.words << "\", got:\n" << all_text(findings);
    }
}

TEST(Validator, FindingsReadAsPlainSentences) {
    // The record and field parts appear only when set: the second check has record -1 and an empty
    // field, so the message follows the table name directly.
    EXPECT_EQ(describe(Finding{"planet.json", 3, "planet_lv", "grade 7 is outside 1..6"}),
              "planet.json: record 3: field planet_lv: grade 7 is outside 1..6");
    EXPECT_EQ(describe(Finding{"adv.json", -1, "", "holds 7 records"}), "adv.json: holds 7 records");
}

// Saves lie beside the data directory: DATA_DIR + file name, no separator.
TEST(Validator, SaveTablesAreFoundByTheSavePathRuleAndLogged) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // directory.
    const auto dir = std::filesystem::temp_directory_path() / ("starhive_validate_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // "app" is a name prefix here, not a folder: with no separator added, the save of ore.json
    // becomes "appore.json" inside dir. That is why only dir is created.
    const std::string data_dir = (dir / "app").string();
    for (const TableInfo& info : table_infos()) {
        // Leaves out exactly one file, so the first check has a known gap to report.
        if (info.file_name == "role.json") continue;
        // Overwriting lets the copy succeed over files left by an earlier run that had the same
        // process id; without it copy_file would throw.
        std::filesystem::copy_file(default_path_for(shipped, info.file_name), save_path_for(data_dir, info.file_name),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    engine::Log log;
    log.set_echo_to_stderr(false);
    std::vector<std::string> lines;
    // The listener holds lines by reference and stays attached for both checks, so lines has to be
    // cleared between them.
    log.add_listener([&](const std::string& line) { lines.push_back(line); });
    const int count = log_save_findings(data_dir, log);
    // The returned count must equal the number of lines logged. The missing file is then looked up
    // by its exact line, leaving room for further findings that follow from the absent table.
    EXPECT_EQ(count, static_cast<int>(lines.size()));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "save check: role.json: the file is missing"), lines.end());

    // Copies without the overwrite option, so this throws if the file already exists; the first
    // check must therefore not have created it.
    std::filesystem::copy_file(default_path_for(shipped, "role.json"), save_path_for(data_dir, "role.json"));
    lines.clear();
    // With every table in place the saves equal the shipped tables, so nothing may be counted or
    // logged.
    EXPECT_EQ(log_save_findings(data_dir, log), 0);
    EXPECT_TRUE(lines.empty());
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace game
