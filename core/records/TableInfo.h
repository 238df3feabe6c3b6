#pragma once
#include <array>
#include <string>
#include <string_view>

namespace game {

// One of the fourteen tables, with the names of its default and save paths on the hub.
struct TableInfo {
    std::string_view file_name;       // "planet.json"
    std::string_view default_member;  // "planet_file0"
    std::string_view save_member;     // "planet_file"
};

// All fourteen tables in the order the first run copies them.
const std::array<TableInfo, 14>& table_infos();

// A save path is the data directory's text followed directly by the file name, with no
// separator: data dir /a/b/app gives /a/b/appplanet.json.
std::string save_path_for(const std::string& data_dir, std::string_view file_name);
// The read-only default: the resource folder, a separator, the file name.
std::string default_path_for(const std::string& resource_dir, std::string_view file_name);

}  // namespace game
