/*
 * Builds a list of candidate folders and takes the first that holds the marker file. The folders
 * tried are recorded in order, so that a failed search can be described to the user; `found` is
 * set only on a match.
 */
#include "engine/platform/ResourceLookup.h"

#include <filesystem>

#include "engine/platform/FileIO.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SystemDataDirs.h"

namespace engine {

namespace {

// Keeps a lone "/", which would otherwise become an empty path.
std::string without_trailing_slash(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

// A tidy name for the folder: "/usr/bin/../share/x" reads as "/usr/share/x".
std::string tidy(const std::string& dir) {
    return without_trailing_slash(std::filesystem::path(dir).lexically_normal().string());
}

}  // namespace

ResourceSearch find_resources(const std::string& chosen, const std::string& marker, const std::string& app) {
    ResourceSearch search;
    std::vector<std::string> candidates;
    // A chosen folder is the sole candidate: if it lacks the marker, the search fails rather than
    // quietly using other data.
    if (!chosen.empty()) {
        candidates.push_back(chosen);
    } else {
        const std::string program = program_dir();
        candidates.push_back(program);
        // The program's folder already ends in a separator, so none is added before "..".
        candidates.push_back(program + "../share/" + app);
        for (const auto& dir : system_data_dirs()) candidates.push_back(dir + "/" + app);
    }
    for (const auto& c : candidates) {
        const std::string dir = tidy(c);
        search.tried.push_back(dir);
        if (file_exists(dir + "/" + marker)) {
            search.found = dir;
            break;
        }
    }
    return search;
}

std::string describe_failed_search(const ResourceSearch& search, const std::string& marker) {
    std::string folders;
    for (const auto& dir : search.tried) folders += (folders.empty() ? "" : ", ") + dir;
    return "no game data found: none of these folders holds " + marker + ": " + folders;
}

}  // namespace engine
