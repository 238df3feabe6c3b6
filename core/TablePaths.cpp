/*
 * Builds the save and default paths of the listed tables once, at construction, while lookups by
 * file name build theirs at each call.
 */
#include "core/TablePaths.h"

namespace game {

TablePaths::TablePaths(const std::string& data_dir, const std::string& resource_dir)
    : m_data_dir(data_dir), m_default_dir(resource_dir + "/file") {
    // Both arrays keep table_list's order, since save and shipped pick their entry by table_index.
    for (std::size_t i = 0; i < table_count; ++i) {
        m_save[i] = save_path_for(m_data_dir, table_list[i].file_name);
        m_default[i] = default_path_for(m_default_dir, table_list[i].file_name);
    }
}

std::string TablePaths::path_of(const std::string& file_name) const { return save_path_for(m_data_dir, file_name); }

std::string TablePaths::shipped_path_of(const std::string& file_name) const {
    return default_path_for(m_default_dir, file_name);
}

}  // namespace game
