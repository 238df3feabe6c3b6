/*
 * Handles a bundle that maps table file names to JSON text. summarize() is lenient, since its
 * result is only shown, while check_save() is strict and decides whether the bundle may be used.
 * apply_save() repeats that check itself and then stages every table for a single commit.
 */
#include "shop/SaveImport.h"

#include <nlohmann/json.hpp>

#include "core/Ledger.h"
#include "core/SaveStore.h"
#include "core/NumberFormat.h"
#include "core/TableCommit.h"
#include "core/records/TableInfo.h"
#include "core/validate/Validate.h"
#include "engine/platform/JsonText.h"

namespace game {

SaveSummary summarize(const SaveBundle& bundle) {
    SaveSummary s;
    // A table that is absent, malformed or without a `data` array reads as empty, so its figure
    // stays 0 instead of failing the summary.
    auto data_of = [&bundle](const char* file) {
        auto it = bundle.tables.find(file);
        if (it == bundle.tables.end()) return nlohmann::json::array();
        auto doc = engine::parse_json(it->second);
        return doc.is_object() && doc.contains("data") && doc["data"].is_array() ? doc["data"] : nlohmann::json::array();
    };
    for (const auto& p : data_of(Planet::table_file)) {
        // Only an `is_unlock` of exactly 2 counts as a planet held; a record without the field
        // counts as 0.
        if (p.is_object() && p.value("is_unlock", 0) == 2) ++s.planets;
    }
    s.mines = static_cast<int>(data_of(LoadMine::table_file).size());
    const auto players = data_of(PlayerRecord::table_file);
    if (!players.empty() && players[0].is_object() && players[0].contains("star_coin") && players[0]["star_coin"].is_number()) {
        s.star_coin = players[0]["star_coin"].get<double>();
    }
    return s;
}

std::string summary_text(const SaveSummary& s, const Ledger& ledger) {
    return "星球 " + std::to_string(s.planets) + " 个，矿场 " + std::to_string(s.mines) + " 座，星币 " +
           ledger.number_text(s.star_coin);
}

std::string check_save(const SaveBundle& bundle) {
    engine::Log quiet;
    quiet.set_echo_to_stderr(false);
    // Tables are read into this local set, so the check leaves the live ones untouched.
    TableSet set;
    for (const auto& info : table_infos()) {
        const std::string name(info.file_name);
        auto it = bundle.tables.find(name);
        if (it == bundle.tables.end()) return "存档缺少 " + name;
        auto doc = engine::parse_json(it->second);
        if (!doc.is_object() || !doc.contains("data") || !doc["data"].is_array()) return name + " 不是有效的表";
        read_table_text(set, name, &it->second, quiet);
    }
    const auto findings = validate_tables(set);
    // Only the first finding is reported, though there may be more.
    if (!findings.empty()) return "存档未通过检查：" + describe(findings.front());
    return "";
}

bool apply_save(Tables& tables, const SaveBundle& bundle) {
    // Passing the check also guarantees that at() below finds each table.
    if (!check_save(bundle).empty()) return false;
    TableCommit tx(tables);
    for (const auto& info : table_infos()) {
        const std::string name(info.file_name);
        tx.stage(tables.paths().path_of(name), engine::parse_json(bundle.tables.at(name)));
    }
    return tx.commit();
}

}  // namespace game
