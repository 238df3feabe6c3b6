/*
 * Reads and writes the window's remembered size and place as a small JSON object, and adapts a
 * remembered placement to the displays present now. Loading only checks that the numbers are
 * plausible; whether they suit the current displays is decided separately by fit_to_displays(),
 * which touches neither files nor SDL.
 */
#include "engine/gfx/WindowPlacement.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/platform/FileIO.h"
#include "engine/platform/JsonText.h"

namespace engine {

namespace {
// Beyond any real display: a larger value is a damaged file, not a place.
constexpr int coordinate_limit = 100000;

bool read_int(const nlohmann::json& doc, const char* key, int& out, int low) {
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_number_integer()) return false;
    // Read as long long so that a number too large for int meets the range check before it is
    // narrowed.
    const auto v = it->get<long long>();
    if (v < low || v > coordinate_limit) return false;
    out = static_cast<int>(v);
    return true;
}
}  // namespace

// Position and size must all be present and in range, or nothing is returned. The full screen flag
// is optional and counts as false when missing or not a boolean.
std::optional<WindowPlacement> load_window_placement(const std::string& path) {
    std::string text;
    if (!read_own_file(path, text)) return std::nullopt;
    const auto doc = engine::parse_json(text);
    if (!doc.is_object()) return std::nullopt;
    WindowPlacement p;
    if (!read_int(doc, "x", p.x, -coordinate_limit) || !read_int(doc, "y", p.y, -coordinate_limit) ||
        !read_int(doc, "width", p.width, 1) || !read_int(doc, "height", p.height, 1))
        return std::nullopt;
    auto fs = doc.find("fullscreen");
    p.fullscreen = fs != doc.end() && fs->is_boolean() && fs->get<bool>();
    return p;
}

namespace {
// The right and bottom edges are excluded, so a point on the border between two adjoining displays
// belongs to one only.
bool holds(const DisplayArea& d, int x, int y) { return x >= d.x && y >= d.y && x < d.x + d.width && y < d.y + d.height; }
}  // namespace

OpenPlace fit_to_displays(const WindowPlacement& saved, int min_width, int min_height,
                          const std::vector<DisplayArea>& displays) {
    OpenPlace out;
    out.width = std::max(saved.width, min_width);
    out.height = std::max(saved.height, min_height);
    // The centre is that of the size after raising it to the minimum.
    const int cx = saved.x + out.width / 2, cy = saved.y + out.height / 2;
    auto display_at = [&displays](int x, int y) {
        return std::find_if(displays.begin(), displays.end(),
                            [&](const DisplayArea& d) { return d.width > 0 && d.height > 0 && holds(d, x, y); });
    };
    // A window taller than its display has its centre below it, but its corner on it.
    auto under = display_at(cx, cy);
    if (under == displays.end()) under = display_at(saved.x, saved.y);
    DisplayArea area{0, 0, largest_window_side, largest_window_side};
    if (under != displays.end()) {
        area = *under;
        out.x = saved.x;
        out.y = saved.y;
        out.placed = true;
    } else if (!displays.empty() && displays.front().width > 0 && displays.front().height > 0) {
        area = displays.front();
    }
    // The cut comes after the minimum, so a small display wins over it. A window of 450 x 3000
    // saved at (100, 0) has its centre at y 1500, below a 1920 x 1080 display, but its corner on
    // it: it opens at (100, 0) with 450 x 1080.
    out.width = std::min(out.width, std::min(area.width, largest_window_side));
    out.height = std::min(out.height, std::min(area.height, largest_window_side));
    return out;
}

bool save_window_placement(const std::string& path, const WindowPlacement& p, std::string& error) {
    const nlohmann::json doc = {
        {"x", p.x}, {"y", p.y}, {"width", p.width}, {"height", p.height}, {"fullscreen", p.fullscreen}};
    // A folder or a pipe in its place would fail every write; a link is replaced, not followed.
    const EntryKind kind = entry_kind(path);
    if (kind == EntryKind::folder || kind == EntryKind::other) move_aside(path);
    return write_file_atomic(path, doc.dump(), &error);
}

}  // namespace engine
