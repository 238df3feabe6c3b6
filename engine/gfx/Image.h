#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/gfx/Geometry.h"

namespace engine {

// A picture in memory: straight (not premultiplied) RGBA, row by row from the top.
// Renderers upload it once and key their texture cache by `id()`.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = Color(0, 0, 0, 0));

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_width <= 0 || m_height <= 0; }
    std::uint64_t id() const { return m_id; }

    Color get(int x, int y) const;
    void set(int x, int y, Color c);
    // Source-over blend of `c` onto the pixel.
    void blend(int x, int y, Color c);
    const std::vector<Color>& pixels() const { return m_pixels; }
    std::vector<Color>& pixels() { return m_pixels; }

private:
    int m_width = 0, m_height = 0;
    std::uint64_t m_id = 0;
    std::vector<Color> m_pixels;
};

using ImagePtr = std::shared_ptr<const Image>;

}  // namespace engine
