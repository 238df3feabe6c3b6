#pragma once
#include <SDL2/SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/DrawCounts.h"

namespace engine {

// Collects consecutive draws from one texture and hands them to SDL as one geometry call.
// Nothing is reordered: a draw from another texture, or one that needs a clip the batch
// under way cannot share, ends the batch first. Upright pictures and fills are clipped
// here, so they join a batch whatever their clip; rotated pictures and meshes are clipped
// by SDL and share a batch only under the same clip.
//
// On the software renderer a batch is handed over draw by draw, as the rectangles and
// copies SDL's own software geometry would turn it into, under each draw's clip: the
// pictures stay as they were drawn before batching.
class GeometryBatch {
public:
    GeometryBatch(SDL_Renderer* renderer, bool software);

    // The clip of the draws that follow, in target pixels.
    void set_clip(const SDL_Rect& clip);
    // `src` of a texture `texture_size` large into `dst`, tinted by `c`.
    void copy(SDL_Texture* t, SDL_Point texture_size, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color c,
              bool flip_x = false);
    // The same rotated by `degrees` (clockwise) about the centre of `dst`.
    void copy_rotated(SDL_Texture* t, SDL_Point texture_size, const SDL_Rect& src, const SDL_FRect& dst,
                      double degrees, SDL_Color c, bool flip_x);
    // A rectangle of colour, drawn from the white texels `white` of texture `t`.
    void fill(SDL_Texture* t, SDL_Point texture_size, const SDL_Rect& white, const SDL_Rect& dst, SDL_Color c);
    // Untextured triangles (colours in the vertices), drawn from the same white texels.
    void mesh(SDL_Texture* t, SDL_Point texture_size, const SDL_Rect& white, const std::vector<SDL_Vertex>& v,
              const std::vector<int>& indices);
    // Clears the whole target, bars included.
    void clear(SDL_Color c);
    // Sets every pixel of `region` to `c`, whatever was there.
    void clear_region(const SDL_Rect& region, SDL_Color c);
    // True when a batch is handed over draw by draw (the software renderer).
    bool draw_by_draw() const { return m_software; }

    // The texture of the batch under way (null when none).
    SDL_Texture* texture() const { return m_texture; }
    void flush();
    // Starts counting a new frame; the last one's counts stay readable.
    void begin_frame();
    const DrawCounts& last_frame() const { return m_last; }
    const DrawCounts& this_frame() const { return m_counts; }
    // Why SDL refused the first geometry call it refused (see DrawCounts::refused).
    const std::string& refusal() const { return m_refusal; }

private:
    enum class Kind { Fill, Copy, CopyRotated, Mesh };
    struct Item {
        Kind kind;
        SDL_Rect clip;
        SDL_Rect src{};
        SDL_FRect dst{};
        SDL_Color color{};
        double degrees = 0;
        bool flip_x = false;
        int first_index = 0, index_count = 0;  // Mesh: its part of m_mesh_indices
    };

    void start(SDL_Texture* t);
    void add_quad(const SDL_FPoint corners[4], const SDL_FPoint uv[4], SDL_Color c);
    // Makes room in the batch for a draw of the given kind and bounds.
    void admit_upright(SDL_Texture* t, const SDL_FRect& clipped);
    void admit_clipped_by_sdl(SDL_Texture* t);
    void apply_clip(const SDL_Rect& clip);
    void submit_items();

    SDL_Renderer* m_renderer;
    bool m_software;
    SDL_Rect m_clip{};
    std::optional<SDL_Rect> m_applied_clip;  // as SDL has it; none when unknown

    SDL_Texture* m_texture = nullptr;
    bool m_open = false;
    std::optional<SDL_Rect> m_batch_clip;  // the clip every draw of the batch shares, if any must
    SDL_FRect m_bounds{};                  // of the upright draws in the batch
    bool m_has_bounds = false;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<Item> m_items;  // the software renderer's way
    std::vector<SDL_Vertex> m_mesh_vertices;
    std::vector<int> m_mesh_indices;

    SDL_Texture* m_last_flushed = nullptr;
    bool m_flushed_any = false;
    DrawCounts m_counts, m_last;
    std::string m_refusal;
};

}  // namespace engine
