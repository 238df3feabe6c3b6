/*
 * Makes pictures and reads, writes or blends single pixels by bounds-checked coordinates: reads
 * outside give transparent black, writes there do nothing. A picture built with a size takes a
 * fresh id from one atomic counter, and later pixel writes keep that id.
 */
#include "engine/gfx/Image.h"

#include <atomic>

namespace engine {

namespace {
std::uint64_t next_image_id() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
}  // namespace

Image::Image(int width, int height, Color fill)
    : m_width(width), m_height(height), m_id(next_image_id()),
      m_pixels(static_cast<std::size_t>(width > 0 && height > 0 ? width * height : 0), fill) {}

Color Image::get(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return Color(0, 0, 0, 0);
    return m_pixels[static_cast<std::size_t>(y * m_width + x)];
}

void Image::set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    m_pixels[static_cast<std::size_t>(y * m_width + x)] = c;
}

void Image::blend(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || c.a == 0) return;
    Color& d = m_pixels[static_cast<std::size_t>(y * m_width + x)];
    const double sa = c.a / 255.0, da = d.a / 255.0;
    // Stored colours are not premultiplied, so each weighted sum is divided by the resulting
    // alpha. Red 255 at alpha 128 over opaque black gives oa = 1 and red 128.
    const double oa = sa + da * (1 - sa);
    if (oa <= 0) { d = Color(0, 0, 0, 0); return; }
    auto mix = [&](std::uint8_t s, std::uint8_t t) {
        return static_cast<std::uint8_t>((s * sa + t * da * (1 - sa)) / oa + 0.5);
    };
    d = Color(mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), static_cast<std::uint8_t>(oa * 255 + 0.5));
}

}  // namespace engine
