#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/gfx/DrawRecorder.h"

namespace engine {

class SdlRenderer;

// Draws frames onto a target that keeps what was drawn last (a window's kept frame, an
// offscreen picture): each frame is recorded draw by draw first, compared with the frame
// on the target, and only the regions where a draw changed, came or went are drawn again,
// each with the whole frame cut to it. The picture is the one a full redraw makes.
class DamageRedraw {
public:
    using DrawFrame = std::function<void(Renderer&)>;

    explicit DamageRedraw(SdlRenderer& target);

    // Records the frame `draw` draws and finds where it differs from the one on the target;
    // false when it is the same.
    bool record(const DrawFrame& draw);
    // Whether the frame recorded must be drawn whole (it changed nearly everywhere).
    bool whole_frame_due() const { return m_pending.empty(); }
    // Draws the frame last recorded: only where it changed, or everything (when the target
    // no longer holds the frame drawn before, or nothing was drawn yet).
    void redraw(const DrawFrame& draw, bool everything = false);
    // The target no longer shows what was drawn (hidden, resized, lost).
    void forget() { m_shown = false; }

    // The regions the last redraw drew (one covering the target for a full redraw).
    const std::vector<SDL_Rect>& regions() const { return m_regions; }
    bool last_was_full() const { return m_full; }

    // More regions than this are merged; each costs a walk of the scene.
    static constexpr int most_regions = 4;
    // Damage covering more of the target than this is drawn as one full frame.
    static constexpr double most_share = 0.7;
    static constexpr int tile = 32;

private:
    // The regions to draw again, empty when everything must be.
    std::vector<SDL_Rect> damage() const;
    SDL_Rect pixel_bounds(const DrawRecorder::Item& item) const;
    bool resampled_when_cut(const DrawRecorder::Item& item) const;
    // Grows regions so no picture that a cut would resample is cut by one.
    void hold_whole_pictures(std::vector<SDL_Rect>& regions) const;
    SDL_Rect target_rect() const;

    SdlRenderer& m_target;
    DrawRecorder m_recorder;
    std::vector<DrawRecorder::Item> m_shown_items;
    std::uint64_t m_shown_digest = 0;
    bool m_shown = false;
    std::vector<SDL_Rect> m_regions;
    std::vector<SDL_Rect> m_pending;  // where the recorded frame differs; empty: everywhere
    bool m_full = true;
};

}  // namespace engine
