/*
 * Shows one picture, set directly or taken from an atlas strip, at a node's global position. Both
 * setters go through show(), which replaces picture, strip and index together. draw() and
 * describe() share global_rect(), whose sides stay positive; draw() turns the sign of the scale
 * into mirroring.
 */
#include "engine/gfx/Sprite.h"

#include <nlohmann/json.hpp>

namespace engine {

void Sprite::set_image(ImagePtr image) { show(std::move(image), {}, -1); }

bool Sprite::set_frame(const Atlas& atlas, const std::string& strip, int index) {
    // A missing frame still stores the strip and index asked for, so describe() reports them while
    // nothing is drawn.
    ImagePtr img = atlas.frame(strip, index);
    show(img, strip, index);
    return img != nullptr;
}

void Sprite::show(ImagePtr image, const std::string& strip, int index) {
    m_image = std::move(image);
    m_strip = strip;
    m_frame = index;
}

Vec2 Sprite::drawn_size() const {
    if (size.x > 0 && size.y > 0) return size;
    if (!m_image) return {};
    const double iw = m_image->width(), ih = m_image->height();
    // One side given: the other keeps the picture's aspect.
    if (size.x > 0 && ih > 0) return {size.x, size.x * ih / iw};
    // A height of 50 for a 200 x 100 picture gives 100 x 50.
    if (size.y > 0 && iw > 0) return {size.y * iw / ih, size.y};
    return {iw, ih};
}

Rect Sprite::global_rect() const {
    Vec2 p = global_position();
    Vec2 s = global_scale();
    Vec2 d = drawn_size();
    const double w = d.x * std::abs(s.x), h = d.y * std::abs(s.y);
    if (centered) return {p.x - w / 2, p.y - h / 2, w, h};
    return {p.x, p.y, w, h};
}

void Sprite::draw(Renderer& r) const {
    if (!m_image || m_image->empty()) return;
    Rect dst = global_rect();
    if (dst.w <= 0 || dst.h <= 0) return;
    // A negative scale mirrors like a flip.
    Vec2 s = global_scale();
    // Flag and negative scale cancel out: flip_h with a scale of -1 draws unmirrored.
    bool fh = flip_h != (s.x < 0);
    bool fv = flip_v != (s.y < 0);
    double degrees = rotation;
    // The renderer mirrors only horizontally; a vertical mirror is a horizontal one turned half way.
    if (fv) {
        // When mirrored both ways, fh ends up false and only the half turn remains.
        fh = !fh;
        degrees += 180;
    }
    r.image(*m_image, dst, degrees, tint, fh);
}

void Sprite::describe(nlohmann::json& out) const {
    Node::describe(out);
    Rect g = global_rect();
    out["size"] = {g.w, g.h};
    if (!m_strip.empty()) out["strip"] = m_strip;
    out["frame"] = m_frame;
    if (flip_h) out["flip_h"] = true;
    if (flip_v) out["flip_v"] = true;
}

}  // namespace engine
