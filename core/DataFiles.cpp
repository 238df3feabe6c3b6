/*
 * Recognises the game's own files by exact name, or by pattern for backups, whose names carry a
 * time and cannot be listed.
 */
#include "core/DataFiles.h"

#include <algorithm>
#include <string>

#include "core/PlayStats.h"
#include "core/Preferences.h"
#include "core/records/TableInfo.h"

namespace game {

namespace {
// Needs at least one digit between the two parts, so "backup-.txt" is refused; the size test comes
// first to keep the later cuts in range.
bool is_backup(std::string_view name) {
    constexpr std::string_view stem = "backup-", ending = ".txt";
    if (name.size() <= stem.size() + ending.size() || name.substr(0, stem.size()) != stem) return false;
    if (name.substr(name.size() - ending.size()) != ending) return false;
    const auto digits = name.substr(stem.size(), name.size() - stem.size() - ending.size());
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}
}  // namespace

bool written_by_game(std::string_view name) {
    for (const TableInfo& info : table_infos())
        if (name == info.file_name) return true;
    for (const char* other : {data_file::journal, data_file::save_export, data_file::window, Preferences::file_name,
                              PlayStats::file_name})
        if (name == other) return true;
    return is_backup(name);
}

}  // namespace game
