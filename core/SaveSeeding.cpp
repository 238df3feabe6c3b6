#include "core/SaveSeeding.h"

#include <cstdio>
#include <set>

#include "core/Mining.h"
#include "core/SaveStore.h"
#include "core/records/TableInfo.h"
#include "engine/platform/FileIO.h"

namespace game {

namespace {
bool parses_as_table(const std::string& path) {
    std::string text;
    if (!engine::read_file(path, text)) return false;
    auto doc = nlohmann::json::parse(text, nullptr, false);
    return !doc.is_discarded() && doc.is_object();
}

std::set<std::string> save_paths(Mining& hub) {
    std::set<std::string> paths;
    for (const TableInfo& info : table_infos()) paths.insert(hub.path_of(std::string(info.file_name)));
    return paths;
}

// A temp file is what a stop mid-write leaves; its table is whole without it.
void remove_leftover_temp(Mining& hub, const std::string& save) {
    const std::string tmp = save + ".tmp";
    if (!engine::file_exists(tmp)) return;
    if (std::remove(tmp.c_str()) == 0) hub.log().line("removed " + tmp + " left by an interrupted save");
}
}  // namespace

int seed_save_tables(Mining& hub) {
    const auto paths = save_paths(hub);
    if (hub.store().recover_journal(paths)) {
        for (const auto& path : paths) hub.store().forget(path);
    }
    bool first_run = true;
    for (const auto& path : paths) first_run = first_run && !engine::file_exists(path);
    int copied = 0;
    for (const TableInfo& info : table_infos()) {
        const std::string file(info.file_name);
        const std::string save = hub.path_of(file);
        remove_leftover_temp(hub, save);
        const bool existed = engine::file_exists(save);
        if (existed) {
            if (parses_as_table(save)) continue;
            std::string aside = engine::move_aside(save);
            const auto backup = aside.empty() ? std::nullopt : hub.backups.newest_holding(file);
            hub.log().line("save table " + save + " does not parse; kept as " +
                           (aside.empty() ? std::string("(could not rename)") : aside) + " and restored from " +
                           (backup ? "the backup " + backup->first.path : std::string("the default")));
            if (aside.empty()) continue;  // never overwrite what could not be kept
            hub.store().forget(save);
            if (backup && hub.store().save_json_file(save, nlohmann::json::parse(backup->second))) continue;
        }
        auto doc = hub.load_json_file(hub.path_of(file, true));
        if (!doc) {
            hub.log().line("default table " + file + " is missing or broken; " + save + " not created");
            continue;
        }
        if (!hub.store().save_json_file(save, *doc)) continue;
        ++copied;
        if (!existed && !first_run) hub.log().line("save table " + save + " was missing; created from the default");
    }
    if (first_run) hub.log().info("first run: " + std::to_string(copied) + " save tables created from the defaults");
    return copied;
}

}  // namespace game
