#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Where the window was and how big, kept between runs in a small file of its own (never a
// save table), written atomically.
struct WindowPlacement {
    int x = 0, y = 0;
    int width = 0, height = 0;
    bool fullscreen = false;
};

// The usable area of one display, in desktop coordinates.
struct DisplayArea {
    int x = 0, y = 0;
    int width = 0, height = 0;
};

// Where and how big a window opens from a saved placement.
struct OpenPlace {
    int x = 0, y = 0;
    int width = 0, height = 0;
    bool placed = false;  // false: the system centres it
};

// The largest side a window may ask for when no display tells its size.
constexpr int largest_window_side = 16384;

// At least the minimum size and never larger than the display it opens on: the one under the
// saved centre (or else its corner), where it keeps its saved place, else the first, centred. A file written on a
// larger display, or damaged, must not ask for a window no display can hold.
OpenPlace fit_to_displays(const WindowPlacement& saved, int min_width, int min_height,
                          const std::vector<DisplayArea>& displays);

// Nothing when the file is missing or does not hold a sensible placement.
std::optional<WindowPlacement> load_window_placement(const std::string& path);
bool save_window_placement(const std::string& path, const WindowPlacement& placement, std::string& error);

}  // namespace engine
