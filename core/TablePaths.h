#pragma once
#include <array>
#include <string>

#include "core/records/TableInfo.h"

namespace game {

// Where each of the fourteen tables lives: a read-only default beside the game and a save
// in the data directory, both derived from the one table list (table_list).
class TablePaths {
public:
    TablePaths(const std::string& data_dir, const std::string& resource_dir);

    // The save path and the shipped default of a table by file name, for the code that
    // walks every table or is told a table's name from outside.
    std::string path_of(const std::string& file_name) const;
    std::string shipped_path_of(const std::string& file_name) const;
    // As the platform reports it, no trailing separator.
    const std::string& data_dir() const { return m_data_dir; }
    // The save and the default path of record R's table.
    template <TableRecord R>
    const std::string& save() const { return m_save[table_index<R>]; }
    template <TableRecord R>
    const std::string& shipped() const { return m_default[table_index<R>]; }

private:
    std::string m_data_dir;
    std::string m_default_dir;  // the resource folder's file/
    std::array<std::string, table_count> m_save;
    std::array<std::string, table_count> m_default;
};

}  // namespace game
