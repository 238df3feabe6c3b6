/*
 * Asks SDL for the platform's folders and name, and derives a device identifier from the machine
 * id. Strings that SDL allocates are copied and then freed here.
 */
#include "engine/platform/Platform.h"

#include <SDL.h>

#include <functional>

#include "engine/platform/FileIO.h"

namespace engine {

std::string user_data_dir(const std::string& org, const std::string& app) {
    char* p = SDL_GetPrefPath(org.c_str(), app.c_str());
    if (!p) return {};
    std::string dir = p;
    SDL_free(p);
    while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
    return dir;
}

std::string system_name() { return SDL_GetPlatform(); }

std::string device_id() {
    std::string machine;
    // Without a readable machine id, the system's name stands in, so such devices of one system
    // share an identifier.
    if (!read_file("/etc/machine-id", machine) || machine.empty()) machine = system_name() + "-device";
    // The raw machine id is private; only a digest of it leaves this function.
    std::size_t h = std::hash<std::string>{}("starhive:" + machine);
    char buf[32];
    // Padded with zeros to at least 16 hex digits.
    SDL_snprintf(buf, sizeof buf, "%016zx", h);
    return buf;
}

std::string program_dir() {
    char* p = SDL_GetBasePath();
    // Falls back to the current directory, with the trailing separator that callers append to.
    if (!p) return "./";
    std::string dir = p;
    SDL_free(p);
    return dir;
}

}  // namespace engine
