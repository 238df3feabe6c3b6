/*
 * Derives new pictures from existing ones, pixel by pixel or through a Canvas. add_outline chains
 * two of the others: it blurs the alpha into a coloured halo, stamps the picture over it and
 * replaces the picture with the result. Only add_outline and stamp change an image passed to them;
 * the rest return a fresh one.
 */
#include "art/ImageOps.h"

#include <algorithm>
#include <vector>

#include "art/Canvas.h"
#include "art/Shade.h"

namespace game {

using engine::Color;
using engine::Image;

Image silhouette(const Image& src, Color colour) {
    Image out(src.width(), src.height());
    auto& dst = out.pixels();
    const auto& s = src.pixels();
    // The source's alpha replaces that of `colour`, which therefore has no effect.
    for (std::size_t i = 0; i < s.size(); ++i) dst[i] = colour.with_alpha(s[i].a);
    return out;
}

Image greyed(const Image& src, double amount, double brightness) {
    Image out(src.width(), src.height());
    auto& dst = out.pixels();
    const auto& s = src.pixels();
    for (std::size_t i = 0; i < s.size(); ++i) {
        const Color c = s[i];
        const double l = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
        // Moves a channel towards the pixel's luma, then scales it: v = 200 with l = 100, amount
        // 0.5 and brightness 0.8 gives 150, then 120.
        auto ch = [&](std::uint8_t v) { return to_byte((v + (l - v) * amount) * brightness); };
        dst[i] = Color(ch(c.r), ch(c.g), ch(c.b), c.a);
    }
    return out;
}

Image scaled(const Image& src, int w, int h) {
    Image out(w, h);
    Canvas cv(out);
    cv.draw_image(src, {0, 0, double(w), double(h)});
    return out;
}

namespace {

void box_blur(std::vector<float>& a, int w, int h, int r) {
    if (r <= 0) return;
    // The vertical pass reads this buffer while writing `a`, because its running sum must later
    // subtract rows whose place in `a` is already overwritten.
    std::vector<float> tmp(a.size());
    const float inv = 1.0f / float(2 * r + 1);
    for (int y = 0; y < h; ++y) {
        float sum = 0;
        for (int x = -r; x <= r; ++x) sum += a[static_cast<std::size_t>(y * w + std::clamp(x, 0, w - 1))];
        for (int x = 0; x < w; ++x) {
            tmp[static_cast<std::size_t>(y * w + x)] = sum * inv;
            const int add = std::min(x + r + 1, w - 1), sub = std::max(x - r, 0);
            sum += a[static_cast<std::size_t>(y * w + add)] * (x + r + 1 < w ? 1.f : 0.f) -
                   a[static_cast<std::size_t>(y * w + sub)] * (x - r >= 0 ? 1.f : 0.f);
        }
    }
    // Adding the row that enters and dropping the one that leaves keeps the cost per pixel the
    // same for any radius. Rows beyond the picture count as zero while the divisor stays 2r + 1,
    // so shapes touching the top or bottom fade there.
    for (int x = 0; x < w; ++x) {
        float sum = 0;
        for (int y = -r; y <= r; ++y)
            if (y >= 0 && y < h) sum += tmp[static_cast<std::size_t>(y * w + x)];
        for (int y = 0; y < h; ++y) {
            a[static_cast<std::size_t>(y * w + x)] = sum * inv;
            if (y + r + 1 < h) sum += tmp[static_cast<std::size_t>((y + r + 1) * w + x)];
            if (y - r >= 0) sum -= tmp[static_cast<std::size_t>((y - r) * w + x)];
        }
    }
}

}  // namespace

Image blurred_shape(const Image& src, int radius, Color colour, double strength) {
    const int w = src.width(), h = src.height();
    std::vector<float> a(static_cast<std::size_t>(w * h));
    const auto& s = src.pixels();
    for (std::size_t i = 0; i < s.size(); ++i) a[i] = s[i].a / 255.0f;
    // Each pass uses half the radius, rounded down but at least 1: radius 6 gives r = 3, and three
    // passes spread the shape by up to 9 pixels.
    const int r = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) box_blur(a, w, h, r);
    Image out(w, h);
    auto& d = out.pixels();
    // Strength is capped before the colour's alpha applies, so that alpha is the ceiling: 0.4 at
    // strength 3 becomes 1.0 and yields colour.a.
    for (std::size_t i = 0; i < d.size(); ++i)
        d[i] = colour.with_alpha(to_byte(std::min(1.0, a[i] * strength) * colour.a));
    return out;
}

void add_outline(Image& img, int radius, Color colour, double strength) {
    Image under = blurred_shape(img, radius, colour, strength);
    stamp(under, img, 0, 0);
    img = std::move(under);
}

void stamp(Image& dst, const Image& src, int dx, int dy, double opacity) {
    Canvas cv(dst);
    cv.set_opacity(opacity);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            const Color c = src.get(x, y);
            if (c.a) cv.put(x + dx, y + dy, c, 1.0);
        }
}

}  // namespace game

namespace game {
engine::Image copy_of(const engine::Image& src) {
    engine::Image out(src.width(), src.height());
    out.pixels() = src.pixels();
    return out;
}
}  // namespace game

namespace game {
engine::Image flipped_vertically(const engine::Image& src) {
    engine::Image out(src.width(), src.height());
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) out.set(x, src.height() - 1 - y, src.get(x, y));
    return out;
}
}  // namespace game
