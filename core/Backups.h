#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/BackupPlan.h"
#include "core/SaveText.h"

namespace game {

class SaveStore;

// One snapshot of the fourteen tables on disk: when it was taken and what it holds.
struct BackupInfo {
    double time = 0;
    std::string path;
    double star_coin = 0;
};

// Rotating snapshots of the save, each one file (written atomically, so one commit) next to
// the tables: `<data dir>backup-<unix seconds>.txt`, holding the save text of export.
class Backups {
public:
    Backups(SaveStore& store, std::string data_dir, BackupPlan plan = {});

    // Takes a snapshot when one is due and prunes the rotation. Tables that do not parse
    // are left out of the snapshot rather than saved damaged.
    void tick(double now);
    // Newest first.
    std::vector<BackupInfo> list() const;
    // The newest snapshot in which `file_name` parses, with a "data" list and, with
    // `usable`, as it wants, with that table's text.
    std::optional<std::pair<BackupInfo, std::string>> newest_holding(
        const std::string& file_name, const std::function<bool(const nlohmann::json&)>& usable = {}) const;
    std::optional<SaveBundle> bundle_of(const BackupInfo& info) const;

    // The whole save as it stands, the tables that parse.
    SaveBundle current() const;

private:
    std::string path_for(double time) const;
    std::vector<std::pair<double, std::string>> files() const;

    SaveStore& m_store;
    std::string m_data_dir;
    BackupPlan m_plan;
};

}  // namespace game
