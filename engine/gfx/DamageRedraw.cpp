/*
 * Finds which parts of a frame differ from the one on the target and redraws just those. record()
 * runs the draw function into a recorder and leaves the differing regions in m_pending; redraw()
 * then runs it on the target, once per region, and keeps the recorded items as the new basis for
 * comparison. So record() must come before each redraw(), with the same drawing. In m_pending an
 * empty list means the whole frame.
 */
#include "engine/gfx/DamageRedraw.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/DamageRegions.h"
#include "engine/gfx/SdlRenderer.h"

namespace engine {

namespace {

bool overlaps(const SDL_Rect& a, const SDL_Rect& b) { return SDL_HasIntersection(&a, &b) == SDL_TRUE; }

bool holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    // The union equals the outer rectangle exactly when the inner one lies within it.
    SDL_Rect u;
    SDL_UnionRect(&outer, &inner, &u);
    return SDL_RectEquals(&u, &outer) == SDL_TRUE;
}

std::vector<std::uint64_t> keys_of(const std::vector<DrawRecorder::Item>& items) {
    std::vector<std::uint64_t> keys;
    keys.reserve(items.size());
    for (const auto& i : items) keys.push_back(i.key);
    return keys;
}

}  // namespace

DamageRedraw::DamageRedraw(SdlRenderer& target) : m_target(target), m_recorder(target) {}

SDL_Rect DamageRedraw::target_rect() const {
    const Viewport& v = m_target.viewport();
    return {0, 0, v.pixel_width(), v.pixel_height()};
}

bool DamageRedraw::record(const DrawFrame& draw) {
    m_recorder.reset();
    draw(m_recorder);
    const bool changed = !m_shown || m_recorder.digest() != m_shown_digest;
    // An unchanged frame also leaves this empty, so calling redraw() after a false result would
    // draw everything.
    m_pending = changed && m_shown ? damage() : std::vector<SDL_Rect>{};
    return changed;
}

// Bounds from 10.4 to 20.2 become pixels 8 to 23, a width of 15. An item wholly off the target
// gives an empty rectangle, which merge_regions() skips.
SDL_Rect DamageRedraw::pixel_bounds(const DrawRecorder::Item& item) const {
    const Rect px = m_target.viewport().to_pixels(item.bounds);
    // Anti-aliased edges and rounding reach a little past the drawn bounds.
    const int x0 = static_cast<int>(std::floor(px.x)) - 2, y0 = static_cast<int>(std::floor(px.y)) - 2;
    const int x1 = static_cast<int>(std::ceil(px.x + px.w)) + 2, y1 = static_cast<int>(std::ceil(px.y + px.h)) + 2;
    SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    const SDL_Rect all = target_rect();
    SDL_IntersectRect(&r, &all, &r);
    return r;
}

bool DamageRedraw::resampled_when_cut(const DrawRecorder::Item& item) const {
    // A turned picture is turned whole before it is cut, on every renderer.
    return item.picture_w > 0 && !item.turned && m_target.cut_resamples(item.picture_w, item.picture_h, item.dst);
}

void DamageRedraw::hold_whole_pictures(std::vector<SDL_Rect>& regions) const {

    // Growing a region for one picture can make it cut another, so the passes repeat until nothing
    // grows. This ends because the bounds are clipped to the target.
    for (bool grown = true; grown;) {
        grown = false;
        for (const auto& item : m_recorder.items()) {
            if (!resampled_when_cut(item)) continue;
            const SDL_Rect b = pixel_bounds(item);
            for (SDL_Rect& r : regions)
                if (overlaps(r, b) && !holds(r, b)) {
                    SDL_UnionRect(&r, &b, &r);
                    grown = true;
                }
        }
    }
}

// A draw that moved is unmatched in both lists, so its old place is repainted as well as its new
// one. An unmatched draw that reaches everywhere makes regions pointless and returns the empty
// list at once.
std::vector<SDL_Rect> DamageRedraw::damage() const {
    const auto& now = m_recorder.items();
    std::vector<bool> before_kept, now_kept;
    match_in_order(keys_of(m_shown_items), keys_of(now), before_kept, now_kept);
    std::vector<SDL_Rect> changed;
    for (std::size_t i = 0; i < m_shown_items.size(); ++i)
        if (!before_kept[i]) {
            if (m_shown_items[i].everywhere) return {};
            changed.push_back(pixel_bounds(m_shown_items[i]));
        }
    for (std::size_t j = 0; j < now.size(); ++j)
        if (!now_kept[j]) {
            if (now[j].everywhere) return {};
            changed.push_back(pixel_bounds(now[j]));
        }
    const SDL_Rect all = target_rect();
    std::vector<SDL_Rect> regions = merge_regions(changed, all, tile, most_regions);
    hold_whole_pictures(regions);
    // For a 750 by 1334 target the limit is about 700350 pixels. Overlapping regions count twice,
    // fitting as they are also drawn twice.
    if (regions.empty() || area_of(regions) > most_share * all.w * all.h) return {};
    return regions;
}

void DamageRedraw::redraw(const DrawFrame& draw, bool everything) {
    std::vector<SDL_Rect> regions = everything || !m_shown ? std::vector<SDL_Rect>{} : m_pending;
    m_full = regions.empty();
    m_target.begin_frame();
    if (m_full) {
        draw(m_target);
        m_regions = {target_rect()};
    } else {
        for (const SDL_Rect& r : regions) {
            m_target.restrict_to(r);
            draw(m_target);
        }
        m_regions = std::move(regions);
    }
    m_target.flush();
    // The basis for the next comparison is what was recorded, not what `draw` just did, so a draw
    // function that changed in between would leave stale pixels unnoticed.
    m_shown_items = m_recorder.items();
    m_shown_digest = m_recorder.digest();
    m_shown = true;
}

}  // namespace engine
