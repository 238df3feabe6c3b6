#pragma once
#include <optional>
#include <string>

namespace engine {

// Where the window was and how big, kept between runs in a small file of its own (never a
// save table), written atomically.
struct WindowPlacement {
    int x = 0, y = 0;
    int width = 0, height = 0;
    bool fullscreen = false;
};

// Nothing when the file is missing or does not hold a sensible placement.
std::optional<WindowPlacement> load_window_placement(const std::string& path);
bool save_window_placement(const std::string& path, const WindowPlacement& placement, std::string& error);

}  // namespace engine
