/*
 * Fills in the two folders in GameOptions: resource_dir is replaced by the folder the search
 * found, and an empty data_dir by the per-user default.
 */
#include "app/Folders.h"

#include "engine/platform/DataDir.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ResourceLookup.h"

namespace game {

bool settle_folders(GameOptions& options, std::string& error) {
    auto search = engine::find_resources(options.resource_dir, resource_marker, "starhive");
    if (!search.found) {
        error = engine::describe_failed_search(search, resource_marker);
        return false;
    }
    options.resource_dir = *search.found;
    if (options.data_dir.empty()) options.data_dir = engine::user_data_dir("starhive", "starhive");
    // Still empty after the default was tried, so only the user can name a folder.
    if (options.data_dir.empty()) {
        error = "the system gives no per-user data directory; choose one with --data-dir DIR";
        return false;
    }
    return engine::prepare_data_dir(options.data_dir, error);
}

}  // namespace game
