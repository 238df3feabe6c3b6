/*
 * Lists the XDG data folders through libxdg-basedir, copying each path into a string before
 * xdgWipeHandle releases the handle that holds them.
 */
#include "engine/platform/SystemDataDirs.h"

#include <basedir.h>

namespace engine {

std::vector<std::string> system_data_dirs() {
    std::vector<std::string> dirs;
    xdgHandle handle;
    if (!xdgInitHandle(&handle)) return dirs;
    if (const char* const* list = xdgSearchableDataDirectories(&handle))
        for (; *list; ++list) dirs.emplace_back(*list);
    xdgWipeHandle(&handle);
    return dirs;
}

}  // namespace engine
