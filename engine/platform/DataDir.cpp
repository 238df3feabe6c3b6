/*
 * Finds the folder that saves go into by cutting the data path at its last slash, then makes that
 * folder and tests it.
 */
#include "engine/platform/DataDir.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

std::string save_folder_of(const std::string& data_dir) {
    auto slash = data_dir.find_last_of('/');
    if (slash == std::string::npos) return ".";
    // For "/d" the cut below would leave an empty string instead of the root.
    if (slash == 0) return "/";
    return data_dir.substr(0, slash);
}

bool prepare_data_dir(const std::string& data_dir, std::string& error) {
    const std::string folder = save_folder_of(data_dir);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "cannot make the data directory " + folder + ": " + ec.message();
        return false;
    }
    if (!std::filesystem::is_directory(folder, ec)) {
        error = "the data directory " + folder + " is not a folder";
        return false;
    }
    // Making a file in a folder needs both write and search permission on it.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        error = "cannot write saves into the data directory " + folder + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace engine
