#include "core/TablePaths.h"
#include "core/records/TableInfo.h"

namespace game {

TablePaths::TablePaths(const std::string& data_dir, const std::string& resource_dir)
    : m_data_dir(data_dir), m_default_dir(resource_dir + "/file") {
    const auto& infos = table_infos();
    for (std::size_t i = 0; i < infos.size(); ++i) {
        m_save[i] = save_path_for(m_data_dir, infos[i].file_name);
        m_default[i] = default_path_for(m_default_dir, infos[i].file_name);
    }
}

std::string TablePaths::path_of(const std::string& file_name, bool default_table) const {
    return default_table ? default_path_for(m_default_dir, file_name) : save_path_for(m_data_dir, file_name);
}

const std::string& TablePaths::member(std::string_view member_name) const {
    const auto& infos = table_infos();
    for (std::size_t i = 0; i < infos.size(); ++i) {
        if (infos[i].save_member == member_name) return m_save[i];
        if (infos[i].default_member == member_name) return m_default[i];
    }
    static const std::string unknown;
    return unknown;
}

}  // namespace game
