#include "core/SaveSeeding.h"

#include <set>

#include <nlohmann/json.hpp>

#include "core/DataFiles.h"
#include "core/Backups.h"
#include "core/LookRefresh.h"
#include "core/SaveStore.h"
#include "core/Tables.h"
#include "core/TableRepair.h"
#include "core/records/TableInfo.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/FileIO.h"
#include "engine/platform/JsonText.h"

namespace game {

namespace {
// Tables are tens of kilobytes; a file far beyond that is not one, and is not read whole.
constexpr long long largest_table_bytes = 8LL << 20;

// Lists the player's building adds to, which a save may hold empty.
bool may_be_empty(const std::string& file) { return file == "load_mine.json" || file == "unlocking_mine.json"; }

// Why `doc` is not a usable table, or empty if it is one. An empty list is damage where the
// default has records: play never removes a table's records.
std::string document_problem(const std::string& file, const nlohmann::json& doc, const std::optional<nlohmann::json>& defaults) {
    if (doc.is_discarded()) return "does not parse as JSON";
    if (!doc.is_object()) return "is not a JSON object";
    auto data = doc.find("data");
    if (data == doc.end() || !data->is_array()) return "has no \"data\" list of records";
    for (std::size_t i = 0; i < data->size(); ++i) {
        if (!(*data)[i].is_object()) return "has a record that is not an object (record " + std::to_string(i) + ")";
    }
    if (data->empty() && !may_be_empty(file) && defaults && defaults->contains("data") && !(*defaults)["data"].empty())
        return "has an empty \"data\" list";
    return {};
}

// Why the save at `path` is not a usable table, or empty if it is one.
std::string table_problem(const std::string& file, const std::string& path, const std::optional<nlohmann::json>& defaults) {
    switch (engine::entry_kind(path)) {
    case engine::EntryKind::folder: return "is a folder";
    case engine::EntryKind::link: return "is a link";
    case engine::EntryKind::other: return "is not a regular file";
    case engine::EntryKind::unreachable: return "cannot be reached";
    default: break;
    }
    const long long size = engine::entry_size(path);
    if (size > largest_table_bytes) return "is " + std::to_string(size) + " bytes, far larger than a table";
    std::string text, why;
    if (!engine::read_own_file(path, text, &why)) return "cannot be read (" + why + ")";
    if (text.empty()) return "is empty";
    if (engine::json_nesting(text) > engine::json_depth_limit) return "nests deeper than any table";
    return document_problem(file, engine::parse_json(text), defaults);
}

std::set<std::string> save_paths(const TablePaths& paths_of) {
    std::set<std::string> paths;
    for (const TableInfo& info : table_infos()) paths.insert(paths_of.path_of(std::string(info.file_name)));
    return paths;
}

// A temp file is what a stop mid-write leaves; the file it was for is whole without it.
void remove_leftover_temps(const SeedingParts& parts) {
    const std::string prefix = save_path_for(parts.tables.paths().data_dir(), "");
    const std::string folder = engine::save_folder_of(parts.tables.paths().data_dir());
    const std::string name_start = prefix.substr(prefix.find_last_of('/') + 1);
    for (const std::string& name : engine::folder_entries(folder)) {
        constexpr std::string_view ending = ".tmp";
        if (name.size() <= name_start.size() + ending.size() || name.compare(0, name_start.size(), name_start) != 0) continue;
        if (name.compare(name.size() - ending.size(), ending.size(), ending) != 0) continue;
        const std::string written = name.substr(name_start.size(), name.size() - name_start.size() - ending.size());
        if (!written_by_game(written)) continue;
        const std::string tmp = folder + "/" + name;
        if (engine::entry_kind(tmp) == engine::EntryKind::folder) {
            const std::string aside = engine::move_aside(tmp);
            parts.log.line(tmp + " is a folder; kept as " + (aside.empty() ? std::string("(could not rename)") : aside));
        } else if (engine::remove_file(tmp)) {
            parts.log.line("removed " + tmp + " left by an interrupted save");
        }
    }
}

// Why the file at `path` cannot be read, or empty if it can, is absent or is not a regular
// file (seeding keeps those aside).
std::string read_error(const std::string& path) {
    const engine::EntryKind kind = engine::entry_kind(path);
    if (kind == engine::EntryKind::unreachable) return "it cannot be reached";
    if (kind != engine::EntryKind::file) return {};
    std::string text, why;
    return engine::read_own_file(path, text, &why) ? std::string() : why;
}

// Writes `doc` as the table at `save`; if the disk refuses, this run reads it from memory.
bool put_table(const SeedingParts& parts, const std::string& save, const nlohmann::json& doc) {
    if (parts.tables.store().save_json_file(save, doc)) return true;
    parts.tables.store().keep_unsaved(save, doc);
    parts.log.line("save table " + save + " could not be written; this run keeps it in memory");
    return false;
}

// The newest backup's table, else the default; nothing if neither can be had.
std::optional<nlohmann::json> restored_table(const SeedingParts& parts, const std::string& file, const std::optional<nlohmann::json>& defaults,
                                             std::string& source) {
    auto usable = [&](const nlohmann::json& doc) { return document_problem(file, doc, defaults).empty(); };
    if (auto backup = parts.backups.newest_holding(file, usable)) {
        source = "the backup " + backup->first.path;
        return engine::parse_json(backup->second);
    }
    source = "the default";
    return defaults;
}
}  // namespace

std::string unreadable_save_table(const Tables& tables) {
    auto paths = save_paths(tables.paths());
    paths.insert(tables.store().journal_path());
    for (const std::string& path : paths) {
        const std::string why = path.empty() ? std::string() : read_error(path);
        if (!why.empty()) return "cannot read " + path + ": " + why;
    }
    return {};
}

int seed_save_tables(const SeedingParts& parts) {
    const auto paths = save_paths(parts.tables.paths());
    parts.tables.store().recover_journal(paths);
    remove_leftover_temps(parts);
    bool first_run = true;
    for (const auto& path : paths) first_run = first_run && engine::entry_kind(path) == engine::EntryKind::missing;
    int copied = 0;
    for (const TableInfo& info : table_infos()) {
        const std::string file(info.file_name);
        const std::string save = parts.tables.paths().path_of(file);
        const auto defaults = parts.tables.store().load_json_file(parts.tables.paths().shipped_path_of(file));
        const engine::EntryKind kind = engine::entry_kind(save);
        if (kind == engine::EntryKind::missing && first_run) {
            if (!defaults) parts.log.line("default table " + file + " is missing or broken; " + save + " not created");
            else copied += put_table(parts, save, *defaults);
            continue;
        }
        std::string problem = kind == engine::EntryKind::missing ? std::string() : table_problem(file, save, defaults);
        if (kind != engine::EntryKind::missing && problem.empty()) continue;
        // A damaged file keeps its place under a second name until the restored table
        // replaces it in one rename: a stop in between finds the damage again, never a gap.
        std::string aside;
        if (kind != engine::EntryKind::missing) {
            aside = kind == engine::EntryKind::file ? engine::keep_aside(save) : engine::move_aside(save);
            parts.tables.store().forget(save);
        }
        std::string source;
        const auto restored = aside.empty() && kind != engine::EntryKind::missing ? std::nullopt
                                                                                 : restored_table(parts, file, defaults, source);
        if (kind == engine::EntryKind::missing) {
            parts.log.line("save table " + save + " was missing; " +
                           (restored ? "restored from " + source : std::string("the default is missing or broken too")));
        } else {
            parts.log.line("save table " + save + " " + problem + "; kept as " +
                           (aside.empty() ? std::string("(could not keep it; left as it is)") : aside) +
                           (restored ? " and restored from " + source : std::string()));
        }
        if (restored) copied += put_table(parts, save, *restored);
    }
    if (first_run) parts.log.info("first run: " + std::to_string(copied) + " save tables created from the defaults");
    else {
        repair_save_tables(parts.tables, parts.log);
        refresh_looks(parts.tables, parts.log);
    }
    return copied;
}

}  // namespace game
