/*
 * Loads JSON tables into typed record lists and notes missing files, bad text and bad fields as
 * findings instead of stopping. For each listed table the loader resolves a path, reads the file
 * and hands the text on. The text is parsed, and the list whose record type carries that file name
 * is filled. A missing or unparsable file leaves its list untouched, and loading moves on to the
 * next table.
 */
#include "core/validate/TableSet.h"

#include <type_traits>

#include <nlohmann/json.hpp>


#include "core/records/Adv.h"
#include "core/records/Adventure.h"
#include "core/records/Battle.h"
#include "core/records/Enemy.h"
#include "core/records/Gift.h"
#include "core/records/Intensify.h"
#include "core/records/LoadMine.h"
#include "core/records/MineKind.h"
#include "core/records/MinePos.h"
#include "core/records/Ore.h"
#include "core/records/Planet.h"
#include "core/records/PlayerRecord.h"
#include "core/records/Role.h"
#include "core/records/Table.h"
#include "core/records/TableInfo.h"
#include "core/records/UnlockingMine.h"
#include "engine/platform/FileIO.h"
#include "engine/platform/JsonText.h"

namespace game {

namespace {

template <class R>
void read_into(std::vector<R>& out, TableSet& set, const std::string& name, const nlohmann::json& doc,
               engine::Log& log) {
    std::vector<ReadIssue> issues;
    // The record list is replaced but read_findings only grows, so reading the same file twice
    // into one set keeps the findings of both reads.
    out = read_table<R>(doc, name, log, &issues);
    for (const ReadIssue& issue : issues) {
        // "is not a number" reads as "not a number; the game reads it as 0".
        std::string problem = issue.problem.rfind("is ", 0) == 0 ? issue.problem.substr(3) : issue.problem;
        set.read_findings.push_back(
            Finding{issue.table, issue.record, issue.field, problem + "; the game reads it as " + issue.fallback});
    }
    // Whatever a record holds in its extra part is reported as an unknown key, one finding per
    // key; the record itself keeps it.
    for (std::size_t i = 0; i < out.size(); ++i) {
        for (auto it = out[i].extra.json().begin(); it != out[i].extra.json().end(); ++it) {
            set.read_findings.push_back(
                Finding{name, static_cast<int>(i), it.key(), "is not a field of this table"});
        }
    }
}

void read_doc(TableSet& set, const std::string& name, const nlohmann::json& doc, engine::Log& log) {
    set.for_each_table([&](auto& records) {
        using Record = typename std::decay_t<decltype(records)>::value_type;
        // The lambda is compiled for each record type, and the name picks the list to fill at run
        // time; a name that matches no table changes nothing.
        if (name == Record::table_file) read_into(records, set, name, doc, log);
    });
}

// Taking the path rule as a callable lets the folder and save loaders share this loop.
template <class PathOf>
TableSet load_tables(PathOf path_of, engine::Log& log) {
    TableSet set;
    for (const TableInfo& info : table_infos()) {
        const std::string name(info.file_name);
        std::string text;
        const bool found = engine::read_file(path_of(name), text);
        // A null pointer marks a missing file, which keeps it distinct from a file that exists but
        // is empty.
        read_table_text(set, name, found ? &text : nullptr, log);
    }
    return set;
}

}  // namespace

void read_table_text(TableSet& set, const std::string& file_name, const std::string* text, engine::Log& log) {
    if (!text) {
        set.read_findings.push_back(Finding{file_name, -1, "", "the file is missing"});
        return;
    }
    const nlohmann::json doc = engine::parse_json(*text);
    if (doc.is_discarded()) {
        set.read_findings.push_back(Finding{file_name, -1, "", "the file is not valid JSON"});
        return;
    }
    read_doc(set, file_name, doc, log);
}

TableSet load_tables_from_folder(const std::string& folder, engine::Log& log) {
    return load_tables([&](const std::string& name) { return default_path_for(folder, name); }, log);
}

TableSet load_tables_from_saves(const std::string& data_dir, engine::Log& log) {
    return load_tables([&](const std::string& name) { return save_path_for(data_dir, name); }, log);
}

}  // namespace game
