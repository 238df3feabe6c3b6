/*
 * Records a frame as a list of draws that can be compared one by one, without drawing anything.
 * Each draw call starts a fresh digest holding the current opacity and clip, repeats the call into
 * that digest, then closes it with the bounds the draw can reach. Closing folds the key into the
 * frame's number and keeps the item, unless the clip hides it. Clips and opacity last from draw to
 * draw until `reset`, which must run before each new frame.
 */
#include "engine/gfx/DrawRecorder.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Rect intersect(const Rect& a, const Rect& b) {
    const double x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const double x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that do not meet give a size of zero, never a negative one.
    return {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
}

Rect around(Vec2 c, double reach) { return {c.x - reach, c.y - reach, 2 * reach, 2 * reach}; }

}  // namespace

void DrawRecorder::reset() {
    // The vector keeps its memory, so recording the next frame seldom allocates.
    m_items.clear();
    m_clips.clear();
    m_opacity = 1;
    m_frame = 0;
}

void DrawRecorder::begin_item() {
    m_item.reset();
    m_item.set_opacity(m_opacity);
    // The top clip is enough: `push_clip` has already cut it to all those below.
    if (!m_clips.empty()) m_item.push_clip(m_clips.back());
}

DrawRecorder::Item& DrawRecorder::end_item(const Rect& bounds, bool everywhere) {
    Rect b = m_clips.empty() ? bounds : intersect(bounds, m_clips.back());
    if (!everywhere && (b.w <= 0 || b.h <= 0)) {
        // Callers may still write to what they get back, so a hidden draw gets a scratch item,
        // emptied each time.
        static Item nowhere;  // nothing of it can show: not kept
        return nowhere = {};
    }
    m_item.push_clip(b);  // where it reaches is part of what it is
    Item item;
    item.key = m_item.value();
    item.bounds = b;
    item.everywhere = everywhere;
    // Multiplying before mixing in the key makes the order count: the same draws swapped give
    // another number.
    m_frame = m_frame * 1099511628211ull ^ item.key;
    m_items.push_back(item);
    return m_items.back();
}

void DrawRecorder::clear(Color c) {
    begin_item();
    m_item.clear(c);
    end_item({}, true);
}

void DrawRecorder::fill_rect(const Rect& r, Color c, double radius) {
    begin_item();
    m_item.fill_rect(r, c, radius);
    end_item(r);
}

void DrawRecorder::stroke_rect(const Rect& r, Color c, double width, double radius) {
    begin_item();
    m_item.stroke_rect(r, c, width, radius);
    end_item(r);
}

void DrawRecorder::fill_circle(Vec2 center, double radius, Color c) {
    begin_item();
    m_item.fill_circle(center, radius, c);
    end_item(around(center, radius));
}

void DrawRecorder::line(Vec2 a, Vec2 b, Color c, double width) {
    begin_item();
    m_item.line(a, b, c, width);
    end_item({std::min(a.x, b.x) - width, std::min(a.y, b.y) - width, std::abs(a.x - b.x) + 2 * width,
              std::abs(a.y - b.y) + 2 * width});
}

void DrawRecorder::image(const Image& image, const Rect& dst, double degrees, Color tint, bool flip_x) {
    begin_item();
    m_item.image(image, dst, degrees, tint, flip_x);
    // A turned picture stays within half its diagonal of its centre: 30 by 40 reaches 25, so the
    // bounds are 50 by 50 at any angle.
    const Rect reach = degrees == 0 ? dst : around(dst.center(), std::hypot(dst.w, dst.h) / 2);
    Item& item = end_item(reach);
    item.picture_w = image.width();
    item.picture_h = image.height();
    item.turned = degrees != 0;
    item.dst = dst;
}

void DrawRecorder::text(const std::string& utf8, Vec2 pos, const TextStyle& style) {
    begin_item();
    m_item.text(utf8, pos, style);
    const Vec2 size = m_measure.measure_text(utf8, style.size, style.bold);
    double x = pos.x;
    if (style.align == TextAlign::Center) x -= size.x / 2;
    if (style.align == TextAlign::Right) x -= size.x;
    // The outline and glyphs that lean past their advance.
    const double pad = style.size * 0.15 + 2;
    end_item({x - pad, pos.y - pad, size.x + 2 * pad, size.y + 2 * pad});
}

Vec2 DrawRecorder::measure_text(const std::string& utf8, double size, bool bold) {
    return m_measure.measure_text(utf8, size, bold);
}

// An empty overlap is pushed too, so each push still has its own pop.
void DrawRecorder::push_clip(const Rect& r) { m_clips.push_back(m_clips.empty() ? r : intersect(m_clips.back(), r)); }

void DrawRecorder::pop_clip() {
    if (!m_clips.empty()) m_clips.pop_back();
}

void DrawRecorder::set_opacity(double opacity) { m_opacity = std::clamp(opacity, 0.0, 1.0); }

}  // namespace engine
