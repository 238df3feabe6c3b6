#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/gfx/DrawCounts.h"
#include "engine/gfx/FontLibrary.h"
#include "engine/gfx/GeometryBatch.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/ShapeMesh.h"
#include "engine/gfx/ShapeTextures.h"
#include "engine/gfx/TextTextures.h"
#include "engine/gfx/TexturePages.h"
#include "engine/gfx/TextureLru.h"
#include "engine/gfx/Viewport.h"

namespace engine {

class Log;

// Draws the design space onto any SDL_Renderer (a window or a software surface), scaled
// to its pixels with letterboxing. Text is rasterised at the target's pixel size, so it
// stays sharp on any window. Does not own the SDL_Renderer.
class SdlRenderer final : public Renderer {
public:
    // How batches reach SDL: as the renderer suits (draw by draw on the software renderer,
    // one geometry call elsewhere), or always as geometry (to see a GPU's way headless).
    enum class Submit { AsRendererSuits, AsGeometry };

    SdlRenderer(SDL_Renderer* renderer, FontLibrary& fonts, Log& log, Submit submit = Submit::AsRendererSuits);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Call once before drawing each frame: follows the target's size, resets the clip
    // stack and opacity, and drops textures that were not drawn for a while.
    void begin_frame();
    // Hands what waits in the batch to SDL: before reading pixels back or presenting.
    void flush();
    // Until the next begin_frame, draws only inside `pixels`, where a clear fills only that
    // part: to draw again only a region of a frame kept on the target.
    void restrict_to(const SDL_Rect& pixels);
    // Whether a picture of that size drawn upright into `dst` (design units) and cut by a
    // clip is sampled differently from the same picture drawn whole: SDL's software blits
    // scale what is left of a cut picture; a GPU's scissor changes nothing. Large pictures
    // are scaled once, whole, on the software renderer.
    bool cut_resamples(int picture_w, int picture_h, const Rect& dst) const;
    // What the last frame (from one begin_frame to the next) cost, and the frame under way.
    const DrawCounts& last_frame_counts() const { return m_batch.last_frame(); }
    const DrawCounts& frame_counts() const { return m_batch.this_frame(); }
    // Re-reads the target's pixel size (a window was resized).
    void refresh_viewport();
    const Viewport& viewport() const { return m_viewport; }
    SDL_Renderer* sdl_renderer() const { return m_renderer; }

    void clear(Color c) override;
    // Rectangles land on whole pixels; corners and circles are anti-aliased.
    void fill_rect(const Rect& r, Color c, double radius = 0) override;
    // The stroke lies inside the rectangle, so a panel's edge never spills past its fill.
    void stroke_rect(const Rect& r, Color c, double width = 2, double radius = 0) override;
    void fill_circle(Vec2 center, double radius, Color c) override;
    void line(Vec2 a, Vec2 b, Color c, double width = 2) override;
    void image(const Image& image, const Rect& dst, double degrees = 0,
               Color tint = Color(255, 255, 255), bool flip_x = false) override;
    // Horizontal alignment only: `pos.y` is always the top of the line.
    void text(const std::string& utf8, Vec2 pos, const TextStyle& style) override;
    Vec2 measure_text(const std::string& utf8, double size, bool bold = false) override;
    void push_clip(const Rect& r) override;
    void pop_clip() override;
    void set_opacity(double opacity) override;

    // A ring: a circle's outline of `width`, inside its radius.
    void stroke_circle(Vec2 center, double radius, Color c, double width = 2);

    struct CacheStats {
        std::size_t image_textures = 0, image_bytes = 0;
        std::size_t text_textures = 0, text_bytes = 0;
        std::size_t shape_textures = 0, shape_bytes = 0;
        int pages = 0;
        std::size_t page_bytes = 0;
        int page_rebuilds = 0;
    };
    CacheStats cache_stats() const;

    // Textures not drawn for this many frames are released.
    static constexpr std::uint64_t unused_frames_kept = 600;
    static constexpr std::size_t max_image_textures = 4096;
    // Many times what a screen shows (the main scene at max load: under 4 MB of
    // pictures); under a software GL every texture is resident memory too.
    static constexpr std::size_t max_image_bytes = 64u << 20;

    // Pixel size text of `size` design units is rasterised at.
    int text_pixel_size(double size) const;
    // Pictures up to this size (pixels, either side) share texture pages.
    static constexpr int max_paged_picture = 384;

private:
    SDL_Color faded(Color c) const;
    void draw_mesh();
    void apply_clip();
    bool clipped_out(const Rect& px) const;
    const TextureLru<std::uint64_t>::Entry* texture_for(const Image& image);
    // The picture scaled whole to `w` x `h` pixels, for the software renderer.
    const TextureLru<std::string>::Entry* scaled_texture_for(const Image& image, int w, int h);
    bool pages_take(const Image& image) const;
    // The texture a plain fill is drawn from: the batch's own when it is a page.
    SDL_Texture* white_page();
    // A disc, or with width > 0 a ring.
    void circle(Vec2 center, double radius, Color c, double width);
    void fill_pixels(const SDL_Rect& r, SDL_Color c);
    void draw_disc(const ShapeTextures::Disc& d, const SDL_Rect* part, const SDL_Rect& dst, SDL_Color c);
    void corners(const ShapeTextures::Disc& d, const SDL_Rect& box, int radius, SDL_Color c);
    void stroke_bands(const SDL_Rect& box, int radius, double width, SDL_Color c);

    SDL_Renderer* m_renderer;
    FontLibrary& m_fonts;
    Log& m_log;
    Viewport m_viewport;
    TexturePages m_pages;
    GeometryBatch m_batch;
    ShapeMesh m_mesh;
    TextTextures m_text;
    ShapeTextures m_shapes;
    TextureLru<std::uint64_t> m_images{max_image_textures, max_image_bytes, &m_pages};
    TextureLru<std::string> m_scaled{64, 32u << 20};
    std::vector<SDL_Rect> m_clips;  // in pixels; the bottom one is the design area
    std::optional<SDL_Rect> m_restricted;
    double m_opacity = 1;
    std::uint64_t m_frame = 0;
    bool m_upload_failure_logged = false;
    bool m_refusal_logged = false;
};

}  // namespace engine
