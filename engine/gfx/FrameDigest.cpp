/*
 * Folds a stream of draw calls into one 64-bit number. Each call adds a letter for its kind and
 * then its arguments in a fixed order, so the sum depends on what is drawn and in which order.
 * Clip and opacity changes are added as calls of their own. The sum runs on until `reset`.
 */
#include "engine/gfx/FrameDigest.h"

namespace engine {

void FrameDigest::mix(const void* data, std::size_t size) {
    // FNV-1a: a change anywhere in the frame changes the sum.
    const auto* bytes = static_cast<const unsigned char*>(data);
    // Values go in as raw bytes, so even the smallest change in a coordinate counts.
    for (std::size_t i = 0; i < size; ++i) {
        m_hash ^= bytes[i];
        m_hash *= 1099511628211ull;
    }
}

void FrameDigest::mix(const Rect& r) {
    mix(r.x);
    mix(r.y);
    mix(r.w);
    mix(r.h);
}

void FrameDigest::clear(Color c) {
    // The letter keeps calls of different kinds apart when their arguments are alike.
    tag('c');
    mix(c);
}

void FrameDigest::fill_rect(const Rect& r, Color c, double radius) {
    tag('f');
    mix(r);
    mix(c);
    mix(radius);
}

void FrameDigest::stroke_rect(const Rect& r, Color c, double width, double radius) {
    tag('s');
    mix(r);
    mix(c);
    mix(width);
    mix(radius);
}

void FrameDigest::fill_circle(Vec2 center, double radius, Color c) {
    tag('o');
    mix(center.x);
    mix(center.y);
    mix(radius);
    mix(c);
}

void FrameDigest::line(Vec2 a, Vec2 b, Color c, double width) {
    tag('l');
    mix(a.x);
    mix(a.y);
    mix(b.x);
    mix(b.y);
    mix(c);
    mix(width);
}

void FrameDigest::image(const Image& image, const Rect& dst, double degrees, Color tint, bool flip_x) {
    tag('i');
    const std::uint64_t id = image.id();  // pictures never change once made
    mix(&id, sizeof id);
    mix(dst);
    mix(degrees);
    mix(tint);
    mix(&flip_x, sizeof flip_x);
}

void FrameDigest::text(const std::string& utf8, Vec2 pos, const TextStyle& style) {
    tag('t');
    mix(utf8.data(), utf8.size());
    mix(pos.x);
    mix(pos.y);
    mix(style.size);
    mix(style.color);
    mix(&style.align, sizeof style.align);
    mix(&style.bold, sizeof style.bold);
    mix(style.outline);
}

Vec2 FrameDigest::measure_text(const std::string& utf8, double size, bool bold) {
    // Passed on without touching the sum: measuring draws nothing.
    return m_measure.measure_text(utf8, size, bold);
}

void FrameDigest::push_clip(const Rect& r) {
    // Added although it draws nothing, since the same draws under another clip look different.
    tag('p');
    mix(r);
}

void FrameDigest::pop_clip() { tag('q'); }

void FrameDigest::set_opacity(double opacity) {
    tag('a');
    mix(opacity);
}

}  // namespace engine
