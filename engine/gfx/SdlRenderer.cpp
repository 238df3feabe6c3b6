/*
 * Turns drawing calls in design units into pixel-space batches for an SDL_Renderer. A shape call
 * rejects what is empty, transparent or outside the top clip, converts through the viewport, fades
 * the colour by the current opacity, then hands a cached texture or a mesh to m_batch. begin_frame
 * has to come first in a frame: it advances m_frame, the last-used stamp of the texture caches,
 * and resets the clips, opacity and restriction that later calls share. Plain fills and meshes use
 * a white area on a texture page, so they can batch with pictures kept there.
 */
#include "engine/gfx/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// Rounds the two edges, not position and size, so rectangles sharing an edge still meet. With x =
// 0.4 and w = 1.2 the edges become 0 and 2, and a neighbour starting at 1.6 starts at 2 as well.
SDL_Rect whole_pixels(const Rect& r) {
    int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_FRect frect(const Rect& r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
}

SDL_FRect frect(const SDL_Rect& r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
}

bool is_software(SDL_Renderer* r) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

// The closing refresh_viewport finds m_clips empty and so lays down the bottom clip, which
// pop_clip never removes.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, FontLibrary& fonts, Log& log, Submit submit)
    : m_renderer(renderer),
      m_fonts(fonts),
      m_log(log),
      m_pages(renderer),
      m_batch(renderer, submit == Submit::AsRendererSuits && is_software(renderer)),
      m_text(renderer, fonts, log, m_pages),
      m_shapes(renderer, m_pages) {
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    refresh_viewport();
}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::refresh_viewport() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        w = static_cast<int>(Viewport::design_width);
        h = static_cast<int>(Viewport::design_height);
    }
    // An unchanged size leaves pushed clips alone; a new one replaces the stack with the design
    // area. begin_frame empties m_clips beforehand to force this branch.
    if (w != m_viewport.pixel_width() || h != m_viewport.pixel_height() || m_clips.empty()) {
        m_viewport.resize(w, h);
        m_clips.assign(1, whole_pixels(m_viewport.content_pixels()));
        apply_clip();
    }
}

void SdlRenderer::flush() { m_batch.flush(); }

void SdlRenderer::begin_frame() {
    // Comes first so that last_frame() below describes the frame just ended.
    m_batch.begin_frame();
    if (m_batch.last_frame().refused > 0 && !m_refusal_logged) {
        m_log.line("gfx: SDL would not draw " + std::to_string(m_batch.last_frame().refused) +
                   " batches of a frame: " + m_batch.refusal());
        m_refusal_logged = true;
    }
    ++m_frame;
    m_clips.clear();
    m_restricted.reset();
    refresh_viewport();
    m_opacity = 1;
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    m_fonts.begin_frame();
    // m_frame is unsigned, so subtracting any earlier would wrap round to a huge frame number. The
    // first eviction runs at frame 601, with 1 as its limit.
    if (m_frame > unused_frames_kept) {
        m_images.evict_unused_since(m_frame - unused_frames_kept);
        m_scaled.evict_unused_since(m_frame - unused_frames_kept);
        m_text.evict_unused_since(m_frame - unused_frames_kept);
        m_shapes.evict_unused_since(m_frame - unused_frames_kept);
        m_pages.release_unused_since(m_frame - unused_frames_kept);
    }
}

SdlRenderer::CacheStats SdlRenderer::cache_stats() const {
    return {m_images.count(), m_images.bytes(), m_text.count(),      m_text.bytes(),
            m_shapes.count(), m_shapes.bytes(), m_pages.page_count(), m_pages.bytes(),
            m_pages.rebuilds()};
}

int SdlRenderer::text_pixel_size(double size) const {
    return std::clamp(static_cast<int>(std::lround(size * m_viewport.scale())), FontLibrary::min_pixel_size,
                      FontLibrary::max_pixel_size);
}

// Only alpha is scaled: 200 at opacity 0.5 becomes 100. set_opacity keeps m_opacity within 0 and
// 1, so the product fits a Uint8.
SDL_Color SdlRenderer::faded(Color c) const {
    return {c.r, c.g, c.b, static_cast<Uint8>(std::lround(c.a * m_opacity))};
}

void SdlRenderer::apply_clip() {
    if (!m_clips.empty()) m_batch.set_clip(m_clips.back());
}

// Testing the top clip is enough, because push_clip stores each clip already cut by those below
// it.
bool SdlRenderer::clipped_out(const Rect& px) const {
    if (m_clips.empty()) return false;
    const SDL_Rect& c = m_clips.back();
    // One pixel of slack for the anti-aliased fringe.
    return c.w <= 0 || c.h <= 0 || px.x + px.w < c.x - 1 || px.y + px.h < c.y - 1 || px.x > c.x + c.w + 1 ||
           px.y > c.y + c.h + 1;
}

// Staying on the batch's current page avoids a texture change between a picture and the fill after
// it. It works because the white area has the same place on any page.
SDL_Texture* SdlRenderer::white_page() {
    SDL_Texture* t = m_batch.texture();
    return m_pages.is_page(t) ? t : m_pages.any_page(m_frame);
}

// m_mesh is one scratch mesh for lines, large circles and thick rounded strokes. The next shape
// clears it, so it has to be handed over before that.
void SdlRenderer::draw_mesh() {
    if (m_mesh.empty()) return;
    const int side = m_pages.page_size();
    m_batch.mesh(white_page(), {side, side}, TexturePages::white_rect, m_mesh.vertices(), m_mesh.indices());
}

// m_restricted is cut only by the target, so clear can still paint the bars, while the bottom clip
// is also cut by the design area. The whole clip stack is replaced, so call this after begin_frame
// and before the first push_clip.
void SdlRenderer::restrict_to(const SDL_Rect& pixels) {
    const SDL_Rect content = whole_pixels(m_viewport.content_pixels());
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    const SDL_Rect target{0, 0, w, h};
    m_restricted = intersect(pixels, target);
    m_clips.assign(1, intersect(content, *m_restricted));
    m_opacity = 1;
    apply_clip();
}

void SdlRenderer::clear(Color c) {
    // Bars outside the design area take the background colour too.
    if (m_restricted)
        m_batch.clear_region(*m_restricted, {c.r, c.g, c.b, c.a});
    else
        m_batch.clear({c.r, c.g, c.b, c.a});
}

// Callers rely on this early return: they pass bands whose size may come out zero or negative, and
// soft edges whose alpha may be 0.
void SdlRenderer::fill_pixels(const SDL_Rect& r, SDL_Color c) {
    if (r.w <= 0 || r.h <= 0 || c.a == 0) return;
    const int side = m_pages.page_size();
    m_batch.fill(white_page(), {side, side}, TexturePages::white_rect, r, c);
}

// `part` of the disc (its whole square when null), in the disc's own pixels.
void SdlRenderer::draw_disc(const ShapeTextures::Disc& d, const SDL_Rect* part, const SDL_Rect& dst, SDL_Color c) {
    SDL_Rect src = d.src;
    if (part) src = {d.src.x + part->x, d.src.y + part->y, part->w, part->h};
    m_batch.copy(d.texture, d.texture_size, src, frect(dst), c);
}

// The four quarters of a disc texture of size 2 * radius in the corners of `box`.
void SdlRenderer::corners(const ShapeTextures::Disc& d, const SDL_Rect& box, int radius, SDL_Color c) {
    // Callers keep the radius within half the shorter side, so the quarters do not overlap. In a
    // box 21 wide, radius 10 puts them at offsets 0 and 11, leaving one column between.
    const int r = radius;
    const int right = box.x + box.w - r, bottom = box.y + box.h - r;
    const SDL_Rect quarters[4][2] = {
        {{0, 0, r, r}, {box.x, box.y, r, r}},
        {{r, 0, r, r}, {right, box.y, r, r}},
        {{r, r, r, r}, {right, bottom, r, r}},
        {{0, r, r, r}, {box.x, bottom, r, r}},
    };
    for (const auto& q : quarters) draw_disc(d, &q[0], q[1], c);
}

// The straight parts of an inside stroke; the last, partly covered row or column of a
// fractional width is drawn fainter.
void SdlRenderer::stroke_bands(const SDL_Rect& b, int r, double width, SDL_Color c) {
    // A width of 2.5 gives two solid rows and one soft row at half the alpha. For a whole width
    // the soft alpha is 0 and fill_pixels drops those bands.
    const int t = static_cast<int>(width);
    SDL_Color soft = c;
    soft.a = static_cast<Uint8>(std::lround(c.a * (width - t)));
    const int x1 = b.x + b.w, y1 = b.y + b.h;
    if (r == 0) {
        // Square corners: top and bottom run the full width, the sides fit between them.
        fill_pixels({b.x, b.y, b.w, t}, c);
        fill_pixels({b.x, y1 - t, b.w, t}, c);
        fill_pixels({b.x, b.y + t, t, b.h - 2 * t}, c);
        fill_pixels({x1 - t, b.y + t, t, b.h - 2 * t}, c);
        fill_pixels({b.x + t, b.y + t, b.w - 2 * t, 1}, soft);
        fill_pixels({b.x + t, y1 - t - 1, b.w - 2 * t, 1}, soft);
        // The soft rows already cover the corner pixels, so the soft columns start one row further
        // in; blending those pixels twice would show in a translucent colour.
        fill_pixels({b.x + t, b.y + t + 1, 1, b.h - 2 * t - 2}, soft);
        fill_pixels({x1 - t - 1, b.y + t + 1, 1, b.h - 2 * t - 2}, soft);
        return;
    }
    const int span_w = b.w - 2 * r, span_h = b.h - 2 * r;
    fill_pixels({b.x + r, b.y, span_w, t}, c);
    fill_pixels({b.x + r, b.y + t, span_w, 1}, soft);
    fill_pixels({b.x + r, y1 - t, span_w, t}, c);
    fill_pixels({b.x + r, y1 - t - 1, span_w, 1}, soft);
    fill_pixels({b.x, b.y + r, t, span_h}, c);
    fill_pixels({b.x + t, b.y + r, 1, span_h}, soft);
    fill_pixels({x1 - t, b.y + r, t, span_h}, c);
    fill_pixels({x1 - t - 1, b.y + r, 1, span_h}, soft);
}

void SdlRenderer::fill_rect(const Rect& r, Color c, double radius) {
    if (r.w <= 0 || r.h <= 0 || c.a == 0 || m_opacity <= 0) return;
    Rect px = m_viewport.to_pixels(r);
    if (clipped_out(px)) return;
    SDL_Color col = faded(c);
    SDL_Rect box = whole_pixels(px);
    // The radius is limited to half the shorter side: a 40 by 10 box with radius 8 gets 5, which
    // makes its ends half circles.
    int rr = std::min(static_cast<int>(std::lround(m_viewport.to_pixels(std::max(0.0, radius)))),
                      std::min(box.w, box.h) / 2);
    ShapeTextures::Disc d = rr > 0 ? m_shapes.disc(rr, 0, m_frame) : ShapeTextures::Disc{};
    if (!d.texture) {
        fill_pixels(box, col);
        return;
    }
    // The quarters, a full-height middle column and two side columns tile the box without overlap,
    // so a translucent colour blends once per pixel.
    corners(d, box, rr, col);
    fill_pixels({box.x + rr, box.y, box.w - 2 * rr, box.h}, col);
    fill_pixels({box.x, box.y + rr, rr, box.h - 2 * rr}, col);
    fill_pixels({box.x + box.w - rr, box.y + rr, rr, box.h - 2 * rr}, col);
}

void SdlRenderer::stroke_rect(const Rect& r, Color c, double width, double radius) {
    if (r.w <= 0 || r.h <= 0 || width <= 0 || c.a == 0 || m_opacity <= 0) return;
    Rect px = m_viewport.to_pixels(r);
    if (clipped_out(px)) return;
    SDL_Color col = faded(c);
    SDL_Rect box = whole_pixels(px);
    double w = m_viewport.to_pixels(width);
    if (w < 1) {  // a hairline thinner than a pixel reads as a fainter pixel
        col.a = static_cast<Uint8>(std::lround(col.a * w));
        w = 1;
    }
    int rr = std::min(static_cast<int>(std::lround(m_viewport.to_pixels(std::max(0.0, radius)))),
                      std::min(box.w, box.h) / 2);
    if (2 * w >= std::min(box.w, box.h)) {
        // fill_rect takes the design-unit rectangle and the unfaded colour because it converts and
        // fades them itself; passing px and col would do both twice.
        fill_rect(r, c, radius);  // nothing left inside: the stroke is the whole shape
        return;
    }
    // Rounding up counts the soft row: a stroke of 2.5 covers three pixels, so radius 3 still goes
    // to quarters and bands, and radius 2 to the mesh.
    if (rr > 0 && rr < std::ceil(w)) {
        // Thick stroke round a tight corner: the bands would overlap the quarters.
        double half = w / 2;
        // The mesh strokes around a centre line, so insetting by half the width keeps the outer
        // edge on the box. With rr = 3 and w = 5 the centre line has radius 0.5 and the outer edge
        // radius 3.
        Rect mid{box.x + half, box.y + half, box.w - w, box.h - w};
        m_mesh.stroke_rounded_rect(mid, std::max(0.0, rr - half), w, col);
        draw_mesh();
        return;
    }
    if (rr > 0) {
        ShapeTextures::Disc ring = m_shapes.disc(rr, w, m_frame);
        if (ring.texture) corners(ring, box, rr, col);
    }
    stroke_bands(box, rr, w, col);
}

void SdlRenderer::fill_circle(Vec2 center, double radius, Color c) { circle(center, radius, c, 0); }

// Width 0 means a filled disc to circle(), so a ring of no width has to stop here or it would come
// out solid.
void SdlRenderer::stroke_circle(Vec2 center, double radius, Color c, double width) {
    if (width > 0) circle(center, radius, c, width);
}

void SdlRenderer::circle(Vec2 center, double radius, Color c, double width) {
    if (radius <= 0 || c.a == 0 || m_opacity <= 0) return;
    Vec2 p = m_viewport.to_pixels(center);
    double r = m_viewport.to_pixels(radius), w = m_viewport.to_pixels(width);
    if (clipped_out({p.x - r, p.y - r, 2 * r, 2 * r})) return;
    SDL_Color col = faded(c);
    // Without the test on `width`, a filled disc, whose w is 0, would turn into a ring of alpha 0.
    if (width > 0 && w < 1) {
        col.a = static_cast<Uint8>(std::lround(col.a * w));
        w = 1;
    }
    if (w >= r) w = 0;  // the ring has no hole left
    // Larger circles are built as a mesh. Its stroke takes the radius of the centre line, so with
    // w = 10 that line runs 5 pixels inside r and the outer edge stays on r.
    if (r > ShapeTextures::max_radius) {
        if (w > 0)
            m_mesh.stroke_circle(p, r - w / 2, w, col);
        else
            m_mesh.fill_circle(p, r, col);
        draw_mesh();
        return;
    }
    ShapeTextures::Disc d = m_shapes.disc(r, w, m_frame);
    if (!d.texture) return;
    // The texture's centre lands on the nearest pixel corner.
    SDL_Rect dst{static_cast<int>(std::lround(p.x)) - d.size / 2, static_cast<int>(std::lround(p.y)) - d.size / 2,
                 d.size, d.size};
    draw_disc(d, nullptr, dst, col);
}

void SdlRenderer::line(Vec2 a, Vec2 b, Color c, double width) {
    if (width <= 0 || c.a == 0 || m_opacity <= 0) return;
    Vec2 pa = m_viewport.to_pixels(a), pb = m_viewport.to_pixels(b);
    double w = m_viewport.to_pixels(width);
    Rect bounds{std::min(pa.x, pb.x) - w, std::min(pa.y, pb.y) - w, std::abs(pa.x - pb.x) + 2 * w,
                std::abs(pa.y - pb.y) + 2 * w};
    if (clipped_out(bounds)) return;
    m_mesh.thick_line(pa, pb, w, faded(c));
    draw_mesh();
}

bool SdlRenderer::pages_take(const Image& image) const {
    return image.width() <= max_paged_picture && image.height() <= max_paged_picture;
}

// Large pictures answer false because image() scales them whole before a clip cuts them. Sizes are
// truncated as they are there, so 150.7 pixels compare as 150.
bool SdlRenderer::cut_resamples(int picture_w, int picture_h, const Rect& dst) const {
    if (!m_batch.draw_by_draw() || picture_w > max_paged_picture || picture_h > max_paged_picture) return false;
    const Rect px = m_viewport.to_pixels(dst);
    return static_cast<int>(px.w) != picture_w || static_cast<int>(px.h) != picture_h;
}

const TextureLru<std::string>::Entry* SdlRenderer::scaled_texture_for(const Image& image, int w, int h) {
    // The size is part of the key, so a picture whose drawn size changes from frame to frame adds
    // an entry for each new size.
    const std::string key = std::to_string(image.id()) + ":" + std::to_string(w) + "x" + std::to_string(h);
    if (const auto* e = m_scaled.find(key, m_frame)) return e;
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels().data()), image.width(),
                                                            image.height(), 32, image.width() * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
    // The stretch SDL's own scaled blit makes, in the target's format.
    SDL_Surface* source = whole ? SDL_ConvertSurfaceFormat(whole, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* t = nullptr;
    // SDL_SoftStretchLinear needs both surfaces in one format, hence the conversion above. A
    // failure at any step leaves t null, the surfaces that were made are still freed, and image()
    // falls back to texture_for.
    if (source && scaled && SDL_SoftStretchLinear(source, nullptr, scaled, nullptr) == 0)
        t = SDL_CreateTextureFromSurface(m_renderer, scaled);
    for (SDL_Surface* s : {whole, source, scaled})
        if (s) SDL_FreeSurface(s);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return m_scaled.insert(key, t, w, h, m_frame);
}

const TextureLru<std::uint64_t>::Entry* SdlRenderer::texture_for(const Image& image) {
    const int w = image.width(), h = image.height();
    const auto* found = m_images.find(image.id(), m_frame);
    // A cached texture is returned at once unless it is due for a page and small enough for one.
    // If the move then fails, the picture goes on being drawn from its own texture.
    if (found && !(m_images.due_for_page(*found, m_frame) && pages_take(image))) return found;
    if (found) {
        const auto* paged = m_images.insert_on_page(image.id(), image.pixels().data(), w * 4, SDL_PIXELFORMAT_RGBA32,
                                                    w, h, m_frame);
        if (paged) return paged;
        m_images.keep_own(image.id(), m_frame);
        return found;
    }
    // In the pages' format, so that a picture blends the same from its own texture as from
    // a page once it moves there.
    std::vector<Uint32> argb(static_cast<std::size_t>(w) * h);
    SDL_Texture* t = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t ||
        SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, image.pixels().data(), w * 4, SDL_PIXELFORMAT_ARGB8888,
                          argb.data(), w * 4) != 0 ||
        SDL_UpdateTexture(t, nullptr, argb.data(), w * 4) != 0) {
        // A failed upload caches nothing, so the next draw tries again; the flag keeps that from
        // logging on every attempt.
        if (!m_upload_failure_logged) {
            m_log.line("gfx: cannot upload a " + std::to_string(w) + "x" + std::to_string(h) +
                       " image: " + SDL_GetError());
            m_upload_failure_logged = true;
        }
        if (t) SDL_DestroyTexture(t);
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return m_images.insert(image.id(), t, w, h, m_frame);
}

void SdlRenderer::image(const Image& img, const Rect& dst, double degrees, Color tint, bool flip_x) {
    if (img.empty() || dst.w <= 0 || dst.h <= 0 || tint.a == 0 || m_opacity <= 0) return;
    // The upload reads width times height pixels, so an image holding fewer would be read past its
    // end.
    if (static_cast<std::size_t>(img.width()) * img.height() != img.pixels().size()) return;
    Rect px = m_viewport.to_pixels(dst);
    // A rotated picture reaches at most half its diagonal from its centre.
    double reach = degrees == 0 ? 0 : std::hypot(px.w, px.h) / 2;
    Rect bounds = reach == 0 ? px : Rect{px.center().x - reach, px.center().y - reach, 2 * reach, 2 * reach};
    if (clipped_out(bounds)) return;
    const SDL_Color c{tint.r, tint.g, tint.b, faded(tint).a};
    // A large picture scaled on the software renderer: scaled once, whole, then copied
    // 1:1, so that a clip cutting it leaves the rest as it was.
    const int pw = static_cast<int>(px.w), ph = static_cast<int>(px.h);
    // Rotated pictures, those small enough for a page and those already at their own size skip
    // this path. If no scaled copy can be made, control falls through to the ordinary texture.
    if (degrees == 0 && m_batch.draw_by_draw() && !pages_take(img) && pw > 0 && ph > 0 &&
        (pw != img.width() || ph != img.height()) && pw <= 8192 && ph <= 8192) {
        if (const auto* s = scaled_texture_for(img, pw, ph)) {
            m_batch.copy(s->texture, s->texture_size, s->src, {float(px.x), float(px.y), float(pw), float(ph)}, c,
                         flip_x);
            return;
        }
    }
    const auto* e = texture_for(img);
    if (!e) return;
    if (degrees == 0)
        m_batch.copy(e->texture, e->texture_size, e->src, frect(px), c, flip_x);
    else
        m_batch.copy_rotated(e->texture, e->texture_size, e->src, frect(px), degrees, c, flip_x);
}

void SdlRenderer::text(const std::string& utf8, Vec2 pos, const TextStyle& style) {
    if (utf8.empty() || style.size <= 0 || style.color.a == 0 || m_opacity <= 0) return;
    const int size = text_pixel_size(style.size);
    auto line = m_text.line(utf8, size, style.bold, style.color, style.outline, m_frame);
    if (!line.texture) return;
    Vec2 p = m_viewport.to_pixels(pos);
    const double text_width = line.width - 2 * line.margin;
    if (style.align == TextAlign::Center) p.x -= text_width / 2;
    if (style.align == TextAlign::Right) p.x -= text_width;
    // The ink's middle on the middle of the em square below `pos`: a font's ascent is taller
    // than its glyphs, so its line box alone would set every text low in its row.
    p.y += style.size * m_viewport.scale() / 2 - m_fonts.ink_middle(size, style.bold);
    // Whole pixels: glyphs drawn 1:1 on the grid stay sharp.
    SDL_Rect dst{static_cast<int>(std::lround(p.x)) - line.margin, static_cast<int>(std::lround(p.y)) - line.margin,
                 line.width, line.height};
    if (clipped_out({double(dst.x), double(dst.y), double(dst.w), double(dst.h)})) return;
    const SDL_Color c = line.tint ? faded(style.color) : faded(Color());
    m_batch.copy(line.texture, line.texture_size, line.src, frect(dst), c);
}

// Measures at the rounded pixel size that text() draws with, then returns to design units. Size 10
// at scale 1.25 is measured at 13 pixels, not 12.5.
Vec2 SdlRenderer::measure_text(const std::string& utf8, double size, bool bold) {
    if (size <= 0) return {};
    Vec2 px = m_fonts.measure(utf8, text_pixel_size(size), bold);
    return px / m_viewport.scale();
}

// A nested clip can only shrink the visible area. One that misses its parent is pushed as an empty
// rectangle, so its pop_clip still finds a matching entry.
void SdlRenderer::push_clip(const Rect& r) {
    SDL_Rect px = whole_pixels(m_viewport.to_pixels(r));
    m_clips.push_back(m_clips.empty() ? px : intersect(m_clips.back(), px));
    apply_clip();
}

// The bottom entry has to stay: with an empty stack clipped_out would reject nothing and
// apply_clip would leave the old clip in the batch.
void SdlRenderer::pop_clip() {
    if (m_clips.size() <= 1) {
        m_log.line("gfx: pop_clip without a matching push_clip");
        return;
    }
    m_clips.pop_back();
    apply_clip();
}

// Replaces the opacity instead of multiplying it, so callers that nest fades have to combine the
// values themselves. begin_frame and restrict_to put it back to 1.
void SdlRenderer::set_opacity(double opacity) { m_opacity = std::clamp(opacity, 0.0, 1.0); }

}  // namespace engine
