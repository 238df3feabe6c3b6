/*
 * Gathers textured quads, solid fills and meshes into batches, so that many draws reach SDL in one
 * geometry call. Each draw is first admitted, which flushes the open batch if its texture or clip
 * does not suit, and then adds vertices and indices. Upright draws are cut to the clip here, while
 * turned pictures and meshes leave the cutting to SDL. For a software renderer the draws are also
 * kept as items and sent one by one with SDL's plain calls. Whatever is still gathered appears
 * only after a `flush`.
 */
#include "engine/gfx/GeometryBatch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

bool same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Touching edges count as inside, so a quad cut exactly to a clip fits that clip.
bool inside(const SDL_FRect& r, const SDL_Rect& clip) {
    return r.x >= clip.x && r.y >= clip.y && r.x + r.w <= clip.x + clip.w && r.y + r.h <= clip.y + clip.h;
}

SDL_FRect unite(const SDL_FRect& a, const SDL_FRect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// SDL refuses a whole geometry call when one coordinate lies a rounding past the texture.
SDL_FPoint texel(SDL_Point size, float x, float y) {
    return {std::clamp(x / static_cast<float>(size.x), 0.0f, 1.0f),
            std::clamp(y / static_cast<float>(size.y), 0.0f, 1.0f)};
}

// Where `cut` lies along a span from `from`, `length` long, in texels of `texels` from
// `first`: an edge left uncut keeps the picture's own edge, exactly.
float along(float cut, float from, float length, int first, int texels) {
    if (cut <= from) return static_cast<float>(first);
    if (cut >= from + length) return static_cast<float>(first + texels);
    // A span from 100, 50 long, showing 25 texels from 10 and cut at 120, gives 10 + 20 * 0.5 =
    // 20.
    return first + (cut - from) * (texels / length);
}

// The white block's centre: filtering there reads only white.
SDL_FPoint white_uv(SDL_Point size, const SDL_Rect& white) {
    return texel(size, white.x + white.w / 2.0f, white.y + white.h / 2.0f);
}

}  // namespace

GeometryBatch::GeometryBatch(SDL_Renderer* renderer, bool software) : m_renderer(renderer), m_software(software) {}

// Needs no flush: draws already gathered were cut to their own clip or hold it in the batch.
void GeometryBatch::set_clip(const SDL_Rect& clip) { m_clip = clip; }

void GeometryBatch::begin_frame() {
    // Comes before the counts are moved, so the last draws are counted in the frame they belong
    // to.
    flush();
    m_applied_clip.reset();  // a new render target brings its own
    m_last = m_counts;
    m_counts = {};
    m_flushed_any = false;
    m_last_flushed = nullptr;
}

void GeometryBatch::start(SDL_Texture* t) {
    m_texture = t;
    m_open = true;
}

// Such a quad is already cut, so quads from different clips can share a batch. Only a clip the
// batch must be drawn under can shut one out, when the quad would reach past it.
void GeometryBatch::admit_upright(SDL_Texture* t, const SDL_FRect& clipped) {
    if (m_open && (t != m_texture || (m_batch_clip && !inside(clipped, *m_batch_clip)))) flush();
    if (!m_open) start(t);
    m_bounds = m_has_bounds ? unite(m_bounds, clipped) : clipped;
    m_has_bounds = true;
}

// For draws that SDL has to cut. The batch can take only one clip, so it must either have this
// same one already, or have none and hold only upright quads lying within it.
void GeometryBatch::admit_clipped_by_sdl(SDL_Texture* t) {
    if (m_open && (t != m_texture || (m_batch_clip && !same(*m_batch_clip, m_clip)) ||
                   (!m_batch_clip && m_has_bounds && !inside(m_bounds, m_clip))))
        flush();
    if (!m_open) start(t);
    // From here on the whole batch is drawn under this clip, and later upright quads are tested
    // against it.
    m_batch_clip = m_clip;
}

// Corners run from the top left, clockwise on screen. Indices count from the first new vertex: the
// second quad in a batch adds 4, 5, 6 and 4, 6, 7.
void GeometryBatch::add_quad(const SDL_FPoint corners[4], const SDL_FPoint uv[4], SDL_Color c) {
    const int base = static_cast<int>(m_vertices.size());
    for (int i = 0; i < 4; ++i) m_vertices.push_back({corners[i], c, uv[i]});
    // Two triangles sharing the top-left to bottom-right diagonal.
    for (int i : {0, 1, 2, 0, 2, 3}) m_indices.push_back(base + i);
}

void GeometryBatch::copy(SDL_Texture* t, SDL_Point size, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color c,
                         bool flip_x) {
    if (!t || dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) return;
    // Cut to the clip, the texture coordinates in proportion.
    const float x0 = std::max(dst.x, float(m_clip.x)), y0 = std::max(dst.y, float(m_clip.y));
    const float x1 = std::min(dst.x + dst.w, float(m_clip.x + m_clip.w));
    const float y1 = std::min(dst.y + dst.h, float(m_clip.y + m_clip.h));
    // Leaves before admission, so a draw that cannot be seen never breaks up a batch.
    if (x1 <= x0 || y1 <= y0) return;
    const SDL_FRect clipped{x0, y0, x1 - x0, y1 - y0};
    admit_upright(t, clipped);
    float u0 = along(x0, dst.x, dst.w, src.x, src.w), u1 = along(x1, dst.x, dst.w, src.x, src.w);
    if (flip_x) {
        // Mirrors within the source. With `src` at 10 and 20 wide, a quad cut to its left half has
        // 10 and 20, which become 30 and 20: the picture's right half, reversed.
        u0 = 2 * src.x + src.w - u0;
        u1 = 2 * src.x + src.w - u1;
    }
    const float v0 = along(y0, dst.y, dst.h, src.y, src.h), v1 = along(y1, dst.y, dst.h, src.y, src.h);
    const SDL_FPoint corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    const SDL_FPoint uv[4] = {texel(size, u0, v0), texel(size, u1, v0), texel(size, u1, v1), texel(size, u0, v1)};
    add_quad(corners, uv, c);
    // Keeps the uncut rectangles with the clip: SDL does the cutting here, so the whole source
    // still maps onto the whole target.
    if (m_software) m_items.push_back({Kind::Copy, m_clip, src, dst, c, 0, flip_x});
    ++m_counts.draws;
    m_counts.pixels += static_cast<long long>(clipped.w * clipped.h);
}

void GeometryBatch::copy_rotated(SDL_Texture* t, SDL_Point size, const SDL_Rect& src, const SDL_FRect& dst,
                                 double degrees, SDL_Color c, bool flip_x) {
    if (!t || dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) return;
    if (m_clip.w <= 0 || m_clip.h <= 0) return;
    admit_clipped_by_sdl(t);
    // With y pointing down, positive degrees turn clockwise: at 90 the corner (-20, -10) from the
    // centre moves to (10, -20).
    const double a = degrees * std::numbers::pi / 180.0, cs = std::cos(a), sn = std::sin(a);
    const float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2, hw = dst.w / 2, hh = dst.h / 2;
    const float local[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    SDL_FPoint corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = {static_cast<float>(cx + local[i][0] * cs - local[i][1] * sn),
                      static_cast<float>(cy + local[i][0] * sn + local[i][1] * cs)};
    float u0 = float(src.x), u1 = float(src.x + src.w);
    if (flip_x) std::swap(u0, u1);
    const float v0 = float(src.y), v1 = float(src.y + src.h);
    const SDL_FPoint uv[4] = {texel(size, u0, v0), texel(size, u1, v0), texel(size, u1, v1), texel(size, u0, v1)};
    add_quad(corners, uv, c);
    if (m_software) m_items.push_back({Kind::CopyRotated, m_clip, src, dst, c, degrees, flip_x});
    ++m_counts.draws;
    // Counts the whole picture, including what the clip hides.
    m_counts.pixels += static_cast<long long>(dst.w * dst.h);
}

// Solid colour drawn from a white spot in the same texture as the pictures, so fills and pictures
// can share a batch. All four corners use one texture point, and the vertex colour gives the tint.
void GeometryBatch::fill(SDL_Texture* t, SDL_Point size, const SDL_Rect& white, const SDL_Rect& dst, SDL_Color c) {
    if (!t || dst.w <= 0 || dst.h <= 0) return;
    const int x0 = std::max(dst.x, m_clip.x), y0 = std::max(dst.y, m_clip.y);
    const int x1 = std::min(dst.x + dst.w, m_clip.x + m_clip.w), y1 = std::min(dst.y + dst.h, m_clip.y + m_clip.h);
    if (x1 <= x0 || y1 <= y0) return;
    const SDL_FRect clipped{float(x0), float(y0), float(x1 - x0), float(y1 - y0)};
    admit_upright(t, clipped);
    const SDL_FPoint corners[4] = {{float(x0), float(y0)}, {float(x1), float(y0)}, {float(x1), float(y1)},
                                   {float(x0), float(y1)}};
    const SDL_FPoint w = white_uv(size, white);
    const SDL_FPoint uv[4] = {w, w, w, w};
    add_quad(corners, uv, c);
    if (m_software) m_items.push_back({Kind::Fill, m_clip, {}, clipped, c});
    ++m_counts.draws;
    // Widened before multiplying, so a large area cannot overflow an int.
    m_counts.pixels += static_cast<long long>(x1 - x0) * (y1 - y0);
}

// Takes triangles as triples of indices into `v`. Every index must be valid there, as none is
// checked.
void GeometryBatch::mesh(SDL_Texture* t, SDL_Point size, const SDL_Rect& white, const std::vector<SDL_Vertex>& v,
                         const std::vector<int>& indices) {
    if (!t || v.empty() || indices.empty() || m_clip.w <= 0 || m_clip.h <= 0) return;
    admit_clipped_by_sdl(t);
    const SDL_FPoint w = white_uv(size, white);
    const int base = static_cast<int>(m_vertices.size());
    // Works on a copy, so the caller's vertices keep their own texture coordinates.
    for (SDL_Vertex p : v) {
        p.tex_coord = w;
        m_vertices.push_back(p);
    }
    double area = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        // Shifted by `base`, because the batch may already hold vertices from other draws.
        m_indices.push_back(base + indices[i]);
        m_indices.push_back(base + indices[i + 1]);
        m_indices.push_back(base + indices[i + 2]);
        const SDL_FPoint a = v[indices[i]].position, b = v[indices[i + 1]].position, c = v[indices[i + 2]].position;
        // Half the cross product of two sides: (0, 0), (10, 0), (0, 10) gives 50. The absolute
        // value makes either winding count.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    if (m_software) {
        Item item{Kind::Mesh, m_clip};
        // Meshes share two arrays and are kept as positions, not pointers, since the arrays may
        // move as they grow.
        item.first_index = static_cast<int>(m_mesh_indices.size());
        item.index_count = static_cast<int>(indices.size());
        const int mesh_base = static_cast<int>(m_mesh_vertices.size());
        m_mesh_vertices.insert(m_mesh_vertices.end(), v.begin(), v.end());
        for (int i : indices) m_mesh_indices.push_back(mesh_base + i);
        m_items.push_back(item);
    }
    ++m_counts.draws;
    m_counts.pixels += static_cast<long long>(area);
}

void GeometryBatch::clear(SDL_Color c) {
    // Earlier draws must reach SDL first, or they would land on top of the clear.
    flush();
    SDL_RenderSetClipRect(m_renderer, nullptr);
    // The clip was changed without `apply_clip`, so what it remembers no longer holds and the next
    // batch must set its own.
    m_applied_clip.reset();
    SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(m_renderer);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    ++m_counts.draws;
    ++m_counts.batches;
    m_counts.pixels += static_cast<long long>(w) * h;
}

void GeometryBatch::clear_region(const SDL_Rect& region, SDL_Color c) {
    flush();
    if (region.w <= 0 || region.h <= 0) return;
    apply_clip(region);
    // Without blending the colour replaces what is there, alpha included. Blending is put back
    // afterwards because the fills in `submit_items` rely on it and do not set it.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(m_renderer, &region);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    ++m_counts.draws;
    ++m_counts.batches;
    m_counts.pixels += static_cast<long long>(region.w) * region.h;
}

// Skips the SDL call when the clip is already set. That holds only while every other clip change
// also resets `m_applied_clip`.
void GeometryBatch::apply_clip(const SDL_Rect& clip) {
    if (m_applied_clip && same(*m_applied_clip, clip)) return;
    SDL_RenderSetClipRect(m_renderer, &clip);
    m_applied_clip = clip;
}

// Sends the draws in the order they came, each under its own clip. All of them share the batch's
// texture.
void GeometryBatch::submit_items() {
    for (const Item& it : m_items) {
        apply_clip(it.clip);
        switch (it.kind) {
        case Kind::Fill:
            SDL_SetRenderDrawColor(m_renderer, it.color.r, it.color.g, it.color.b, it.color.a);
            SDL_RenderFillRectF(m_renderer, &it.dst);
            break;
        case Kind::Copy:
        case Kind::CopyRotated:
            // Colour and alpha stay on the texture between calls, so they are set for every copy,
            // or the last tint would carry over.
            SDL_SetTextureColorMod(m_texture, it.color.r, it.color.g, it.color.b);
            SDL_SetTextureAlphaMod(m_texture, it.color.a);
            if (it.kind == Kind::Copy && !it.flip_x)
                SDL_RenderCopyF(m_renderer, m_texture, &it.src, &it.dst);
            else
                SDL_RenderCopyExF(m_renderer, m_texture, &it.src, &it.dst, it.degrees, nullptr,
                                  it.flip_x ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
            break;
        case Kind::Mesh:
            // No texture is needed, as the vertex colours alone paint the mesh. Each item draws
            // its own run of the shared indices.
            SDL_RenderGeometry(m_renderer, nullptr, m_mesh_vertices.data(), static_cast<int>(m_mesh_vertices.size()),
                               m_mesh_indices.data() + it.first_index, it.index_count);
            break;
        }
    }
}

// Hands the open batch to SDL and leaves everything empty for the next one. Calling it with
// nothing open does nothing.
void GeometryBatch::flush() {
    if (!m_open) return;
    if (!m_indices.empty()) {
        if (m_software) {
            submit_items();
        } else {
            // Upright draws were cut to their clips already: any clip that holds them serves.
            if (m_batch_clip) {
                apply_clip(*m_batch_clip);
            } else {
                // Rounded outwards to whole pixels so no edge is lost: 10.3 to 15.5 becomes 10 to
                // 16.
                const SDL_Rect around{static_cast<int>(std::floor(m_bounds.x)), static_cast<int>(std::floor(m_bounds.y)),
                                      static_cast<int>(std::ceil(m_bounds.x + m_bounds.w)) -
                                          static_cast<int>(std::floor(m_bounds.x)),
                                      static_cast<int>(std::ceil(m_bounds.y + m_bounds.h)) -
                                          static_cast<int>(std::floor(m_bounds.y))};
                // A clip already set is kept if it holds the whole batch, which saves a change of
                // state.
                if (!m_applied_clip || !inside(m_bounds, *m_applied_clip)) apply_clip(around);
            }
            if (SDL_RenderGeometry(m_renderer, m_texture, m_vertices.data(), static_cast<int>(m_vertices.size()),
                                   m_indices.data(), static_cast<int>(m_indices.size())) != 0) {
                // Only the first refusal of a frame stores its message; later ones just add to the
                // count.
                if (m_counts.refused++ == 0) m_refusal = SDL_GetError();
            }
        }
        ++m_counts.batches;
        // The first batch of a frame has none before it, so it is not a switch.
        if (m_flushed_any && m_texture != m_last_flushed) ++m_counts.texture_switches;
        m_last_flushed = m_texture;
        m_flushed_any = true;
    }
    m_open = false;
    m_texture = nullptr;
    m_batch_clip.reset();
    m_has_bounds = false;
    // Clearing keeps the memory, so later batches can reuse it.
    m_vertices.clear();
    m_indices.clear();
    m_items.clear();
    m_mesh_vertices.clear();
    m_mesh_indices.clear();
}

}  // namespace engine
