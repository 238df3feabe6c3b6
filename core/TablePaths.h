#pragma once
#include <array>
#include <string>
#include <string_view>

#include "core/records/TableInfo.h"

namespace game {

// Where each of the fourteen tables lives: a read-only default beside the game and a save
// in the data directory, both derived from the one table list (table_infos()).
class TablePaths {
public:
    TablePaths(const std::string& data_dir, const std::string& resource_dir);

    // The save path (or default path with `default_table`) of a table by file name.
    std::string path_of(const std::string& file_name, bool default_table = false) const;
    // A path by the hub member name the table list gives it ("planet_file", "planet_file0").
    const std::string& member(std::string_view member_name) const;

private:
    std::string m_data_dir;
    std::string m_default_dir;  // the resource folder's file/
    std::array<std::string, 14> m_save;
    std::array<std::string, 14> m_default;
};

}  // namespace game
