#pragma once
#include <string_view>

namespace game {

// The files the game keeps in its data folder beside the fourteen tables.
namespace data_file {
constexpr const char* journal = "commit.journal";
constexpr const char* save_export = "save-export.txt";
constexpr const char* window = "window.json";
}  // namespace data_file

// Whether the game writes a file of this name in its data folder (the name without the data
// directory's prefix): a table, the journal, the preferences, the statistics, the export,
// the window's place or a backup.
bool written_by_game(std::string_view name);

}  // namespace game
