/*
 * Joins a folder and a table file name into one path; a missing separator is added only for the
 * default path.
 */
#include "core/records/TableInfo.h"

namespace game {

std::string save_path_for(const std::string& data_dir, std::string_view file_name) {
    return data_dir + std::string(file_name);
}

std::string default_path_for(const std::string& resource_dir, std::string_view file_name) {
    if (resource_dir.empty()) {
        return std::string(file_name);
    }
    const char last = resource_dir.back();
    // Either slash counts, so res and res/ both give res/ore.json.
    if (last == '/' || last == '\\') {
        return resource_dir + std::string(file_name);
    }
    return resource_dir + "/" + std::string(file_name);
}

}  // namespace game
