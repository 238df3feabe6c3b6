/*
 * Does the list and rectangle work behind partial redraws. match_in_order() pairs the draws of two
 * frames by key, and those left unpaired are the damage. merge_regions() marks that damage on a
 * grid of tiles, joins dirty tiles into rectangles, and then trades extra area for fewer
 * rectangles until the allowed number is reached. Its results stay inside the given area.
 */
#include "engine/gfx/DamageRegions.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r;
    SDL_UnionRect(&a, &b, &r);
    return r;
}

// Widened before multiplying, since the product of two int sides can overflow an int.
long long area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

}  // namespace

long long area_of(const std::vector<SDL_Rect>& rects) {
    long long sum = 0;
    for (const SDL_Rect& r : rects) sum += area(r);
    return sum;
}

// Pairs greedily and only forwards, because overlapping draws in another order give another
// picture. From A B to B A, A pairs with the second place if one skip is allowed; B then lies
// behind and stays unpaired in both lists, so it is redrawn.
void match_in_order(const std::vector<std::uint64_t>& before, const std::vector<std::uint64_t>& now,
                    std::vector<bool>& before_kept, std::vector<bool>& now_kept, int most_skipped) {
    before_kept.assign(before.size(), false);
    now_kept.assign(now.size(), false);
    // Where each draw of the new frame stands, in order, to find the next one after a place.
    std::unordered_map<std::uint64_t, std::vector<int>> places;
    places.reserve(now.size());
    for (int j = 0; j < static_cast<int>(now.size()); ++j) places[now[j]].push_back(j);
    int next = 0;  // the first draw of the new frame not passed yet
    for (std::size_t i = 0; i < before.size(); ++i) {
        auto it = places.find(before[i]);
        if (it == places.end()) continue;
        const auto& at = it->second;
        auto p = std::lower_bound(at.begin(), at.end(), next);
        // A far match is refused because accepting it would pass over all the draws in between,
        // leaving them unpaired though later draws of the old frame might fit them.
        if (p == at.end() || *p - next > most_skipped) continue;
        before_kept[i] = true;
        now_kept[*p] = true;
        next = *p + 1;
    }
}

std::vector<SDL_Rect> merge_regions(const std::vector<SDL_Rect>& damage, const SDL_Rect& area_px, int tile, int most) {
    std::vector<SDL_Rect> out;
    if (damage.empty() || area_px.w <= 0 || area_px.h <= 0) return out;
    tile = std::max(1, tile);
    // Rounded up so that a partial last tile counts: 750 pixels in tiles of 32 make 24 columns,
    // reaching to 768.
    const int cols = (area_px.w + tile - 1) / tile, rows = (area_px.h + tile - 1) / tile;
    std::vector<char> dirty(static_cast<std::size_t>(cols) * rows, 0);
    for (const SDL_Rect& d : damage) {
        SDL_Rect r;
        if (!SDL_IntersectRect(&d, &area_px, &r)) continue;
        // The last pixel is x + w - 1; without the -1 a rectangle of 0 to 32 would also dirty tile
        // 1. Clipping first keeps the indices inside the grid.
        const int c0 = (r.x - area_px.x) / tile, c1 = (r.x + r.w - 1 - area_px.x) / tile;
        const int r0 = (r.y - area_px.y) / tile, r1 = (r.y + r.h - 1 - area_px.y) / tile;
        for (int y = r0; y <= r1; ++y)
            for (int x = c0; x <= c1; ++x) dirty[static_cast<std::size_t>(y) * cols + x] = 1;
    }
    // Runs of dirty tiles on each row; a run under one of the same span on the row above
    // grows that rectangle down.
    struct Run {
        int c0, c1, row0, row1;
    };
    // `open` holds the rectangles that reach the row above, `runs` those that can grow no more.
    std::vector<Run> runs, open;
    for (int y = 0; y < rows; ++y) {
        std::vector<Run> row;
        for (int x = 0; x < cols;) {
            if (!dirty[static_cast<std::size_t>(y) * cols + x]) {
                ++x;
                continue;
            }
            int end = x;
            while (end + 1 < cols && dirty[static_cast<std::size_t>(y) * cols + end + 1]) ++end;
            row.push_back({x, end, y, y});
            x = end + 1;
        }
        for (Run& r : row) {
            auto above = std::find_if(open.begin(), open.end(), [&](const Run& o) { return o.c0 == r.c0 && o.c1 == r.c1; });
            if (above != open.end()) {
                // The new run takes over the start row and the old one leaves `open`, so what
                // remains there after this loop has ended. Tiles 2 to 4 on rows 0 and 1, then 2 to
                // 5 on row 2, give one rectangle of two rows and a new one.
                r.row0 = above->row0;
                open.erase(above);
            }
        }
        for (const Run& o : open) runs.push_back(o);
        open = row;
    }
    // Rectangles that reach the bottom row have no later row to close them.
    for (const Run& o : open) runs.push_back(o);
    for (const Run& r : runs) {
        SDL_Rect px{area_px.x + r.c0 * tile, area_px.y + r.row0 * tile, (r.c1 - r.c0 + 1) * tile,
                    (r.row1 - r.row0 + 1) * tile};
        // Cuts off the part of the last column or row of tiles that overhangs the area.
        SDL_IntersectRect(&px, &area_px, &px);
        out.push_back(px);
    }
    // Many pieces: halve them cheaply first, neighbours in reading order together.
    while (out.size() > 24) {
        std::sort(out.begin(), out.end(), [](const SDL_Rect& a, const SDL_Rect& b) {
            return a.y != b.y ? a.y < b.y : a.x < b.x;
        });
        std::vector<SDL_Rect> halved;
        for (std::size_t i = 0; i < out.size(); i += 2)
            halved.push_back(i + 1 < out.size() ? unite(out[i], out[i + 1]) : out[i]);
        out.swap(halved);
    }
    // Fewer, larger rectangles: each merge takes the pair whose union covers least more.
    while (static_cast<int>(out.size()) > std::max(1, most)) {
        std::size_t best_a = 0, best_b = 1;
        long long best_cost = -1;
        for (std::size_t a = 0; a < out.size(); ++a)
            for (std::size_t b = a + 1; b < out.size(); ++b) {
                const long long cost = area(unite(out[a], out[b])) - area(out[a]) - area(out[b]);
                if (best_cost < 0 || cost < best_cost) {
                    best_cost = cost;
                    best_a = a;
                    best_b = b;
                }
            }
        out[best_a] = unite(out[best_a], out[best_b]);
        // best_b is above best_a, so the erase does not shift the merged rectangle.
        out.erase(out.begin() + static_cast<long>(best_b));
    }
    // Merging may make one rectangle hold another, which then needs no pass of its own.
    for (std::size_t a = 0; a < out.size(); ++a)
        for (std::size_t b = 0; b < out.size();) {
            SDL_Rect u = unite(out[a], out[b]);
            if (a != b && SDL_RectEquals(&u, &out[a])) {
                out.erase(out.begin() + static_cast<long>(b));
                // Erasing an earlier element moves the holder down one place, and `a` must follow
                // it. `b` stays, as it now names the next element.
                if (b < a) --a;
            } else {
                ++b;
            }
        }
    return out;
}

}  // namespace engine
