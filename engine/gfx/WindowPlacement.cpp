#include "engine/gfx/WindowPlacement.h"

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
    const auto v = it->get<long long>();
    if (v < low || v > coordinate_limit) return false;
    out = static_cast<int>(v);
    return true;
}
}  // namespace

std::optional<WindowPlacement> load_window_placement(const std::string& path) {
    std::string text;
    if (!file_exists(path) || !read_file(path, text)) return std::nullopt;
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

bool save_window_placement(const std::string& path, const WindowPlacement& p, std::string& error) {
    const nlohmann::json doc = {
        {"x", p.x}, {"y", p.y}, {"width", p.width}, {"height", p.height}, {"fullscreen", p.fullscreen}};
    return write_file_atomic(path, doc.dump(), &error);
}

}  // namespace engine
