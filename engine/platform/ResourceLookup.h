#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Where a program's read-only data was looked for, and where it was found.
struct ResourceSearch {
    std::optional<std::string> found;  // the folder holding `marker`, without a trailing separator
    std::vector<std::string> tried;    // every folder looked in, in order
};

// Looks for the folder holding `marker` (a path relative to it, e.g. "file/planet.json"):
// `chosen` alone when set; else beside the program (a build tree), then
// `../share/<app>` relative to the program (an installed one), then `<app>` in each XDG
// data directory.
ResourceSearch find_resources(const std::string& chosen, const std::string& marker, const std::string& app);

// "none of /a, /b holds file/planet.json": the one line for a search that found nothing.
std::string describe_failed_search(const ResourceSearch& search, const std::string& marker);

}  // namespace engine
