/*
 * Takes timed snapshots of the whole save and reads them back. A tick lists the snapshot files,
 * asks the plan whether one is due, writes the current tables as one save text and then deletes
 * what the plan no longer keeps. The folder is the only index: times come from file names on each
 * call, so nothing has to be kept in step in memory. Readers decode the files newest first and
 * pass over those that fail.
 */
#include "core/Backups.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "core/SaveStore.h"
#include "core/records/TableInfo.h"
#include "engine/platform/FileIO.h"
#include "engine/platform/JsonText.h"

namespace game {
namespace {

namespace fs = std::filesystem;
constexpr const char* stem = "backup-";
// files() cuts this ending off as a literal 4 characters, and is_backup in DataFiles.cpp repeats
// both strings, so a change here must reach those places too.
constexpr const char* ending = ".txt";

std::optional<std::string> read_text(const std::string& path) {
    std::string text;
    if (!engine::read_own_file(path, text)) return std::nullopt;
    return text;
}

// Gives 0 for a missing table, a wrong shape or an empty list, so a caller cannot tell those from
// a real balance of 0.
double star_coin_of(const SaveBundle& bundle) {
    auto it = bundle.tables.find("player_data.json");
    if (it == bundle.tables.end()) return 0;
    auto doc = engine::parse_json(it->second);
    if (!doc.is_object() || !doc.contains("data") || !doc["data"].is_array() || doc["data"].empty()) return 0;
    const auto& p = doc["data"][0];
    return p.is_object() && p.contains("star_coin") && p["star_coin"].is_number() ? p["star_coin"].get<double>() : 0;
}

}  // namespace

Backups::Backups(SaveStore& store, std::string data_dir, BackupPlan plan)
    : m_store(store), m_data_dir(std::move(data_dir)), m_plan(std::move(plan)) {}

// Floors to whole seconds because files() accepts only digits: 1700000000.9 gives
// backup-1700000000.txt. Two calls within one second name the same file.
std::string Backups::path_for(double time) const {
    return save_path_for(m_data_dir, stem + std::to_string(static_cast<long long>(std::floor(time))) + ending);
}

std::vector<std::pair<double, std::string>> Backups::files() const {
    // Save paths are the data dir's text plus a name, so snapshots share its last part as a prefix.
    const fs::path probe(save_path_for(m_data_dir, stem));
    const std::string prefix = probe.filename().string();
    std::vector<std::pair<double, std::string>> out;
    for (const std::string& name : engine::folder_entries(probe.parent_path().string())) {
        // Leaves at least one character between prefix and ending, which also keeps the size
        // arithmetic below from wrapping.
        if (name.rfind(prefix, 0) != 0 || name.size() <= prefix.size() + 4) continue;
        if (name.compare(name.size() - 4, 4, ending) != 0) continue;
        const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - 4);
        // Up to 15 digits fit a double exactly, so the times can be compared with == when pruning.
        if (digits.empty() || !std::all_of(digits.begin(), digits.end(), ::isdigit) || digits.size() > 15) continue;
        out.emplace_back(std::stod(digits), (probe.parent_path() / name).string());
    }
    // list() and newest_holding() rely on this newest-first order.
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.first > b.first; });
    return out;
}

SaveBundle Backups::current() const {
    SaveBundle bundle;
    for (const auto& info : table_infos()) {
        const std::string path = save_path_for(m_data_dir, info.file_name);
        auto doc = m_store.load_json_file(path);
        // A table that does not load gets no key at all, so readers must expect missing names.
        if (doc) bundle.tables[std::string(info.file_name)] = doc->dump();
    }
    return bundle;
}

void Backups::tick(double now) {
    auto existing = files();
    std::vector<double> times;
    for (auto& f : existing) times.push_back(f.first);
    if (!m_plan.snapshot_due(times, now)) return;
    // A failed write returns before the pruning, so old snapshots go only once a new one is on
    // disk.
    const std::string path = path_for(now);
    // Written through the store's atomic replace, then dropped from its cache: snapshots are
    // never read on a frame path.
    if (!m_store.save_json_file(path, nlohmann::json{{"save", encode_save_text(current(), Packing::quick)}})) return;
    m_store.forget(path);
    // Floored to equal the time that files() will later read from the name.
    times.push_back(std::floor(now));
    const auto keep = m_plan.keep(times, now);
    for (auto& f : existing) {
        if (std::find(keep.begin(), keep.end(), f.first) == keep.end()) engine::remove_file(f.second);
    }
}

// Reads the file directly instead of through the store, so old snapshots do not fill its cache.
std::optional<SaveBundle> Backups::bundle_of(const BackupInfo& info) const {
    auto text = read_text(info.path);
    if (!text) return std::nullopt;
    auto doc = engine::parse_json(*text);
    if (!doc.is_object() || !doc.contains("save") || !doc["save"].is_string()) return std::nullopt;
    auto result = decode_save_text(doc["save"].get<std::string>());
    return result.bundle;
}

std::vector<BackupInfo> Backups::list() const {
    std::vector<BackupInfo> out;
    for (auto& [time, path] : files()) {
        BackupInfo info{time, path, 0};
        if (auto bundle = bundle_of(info)) {
            info.star_coin = star_coin_of(*bundle);
            out.push_back(info);
        }
    }
    return out;
}

std::optional<std::pair<BackupInfo, std::string>> Backups::newest_holding(
    const std::string& file_name, const std::function<bool(const nlohmann::json&)>& usable) const {
    // Stops at the first match, so older files are not decoded. An empty "data" list counts as a
    // match unless `usable` refuses it.
    for (auto& [time, path] : files()) {
        BackupInfo info{time, path, 0};
        auto bundle = bundle_of(info);
        if (!bundle) continue;
        auto it = bundle->tables.find(file_name);
        if (it == bundle->tables.end()) continue;
        auto doc = engine::parse_json(it->second);
        if (doc.is_object() && doc.contains("data") && doc["data"].is_array() && (!usable || usable(doc))) {
            info.star_coin = star_coin_of(*bundle);
            return std::make_pair(info, it->second);
        }
    }
    return std::nullopt;
}

}  // namespace game
