#pragma once
// Draws a game's frames offscreen and reports what the renderer counted for them, and how
// much of the window drawing only what changed draws again (as a GPU renderer takes it).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "engine/gfx/DamageRedraw.h"
#include "engine/gfx/DamageRegions.h"
#include "engine/gfx/FontLibrary.h"
#include "engine/gfx/Offscreen.h"
#include "engine/platform/Log.h"
#include "game/Game.h"

namespace bench {

class DrawnFrames {
public:
    DrawnFrames() : m_target(m_fonts, m_log, 750, 1334), m_kept(m_fonts, m_log, 750, 1334, engine::SdlRenderer::Submit::AsGeometry), m_damage(*m_kept.renderer()) {
        m_log.set_echo_to_stderr(false);
    }

    bool ok() const { return m_target.ok(); }
    const std::string& error() const { return m_target.error(); }

    void draw(game::Game& g) {
        m_target.begin_frame();
        g.draw(*m_target.renderer());
        benchmark::DoNotOptimize(m_target.pixel(0, 0));  // the frame is rendered through
        const engine::DrawCounts& n = m_target.renderer()->frame_counts();
        ++m_drawn;
        m_last = n;
        // The first frames draw pictures from textures of their own until they settle on pages.
        if (m_drawn <= settle) return;
        m_peak.draws = std::max(m_peak.draws, n.draws);
        m_peak.batches = std::max(m_peak.batches, n.batches);
        m_peak.texture_switches = std::max(m_peak.texture_switches, n.texture_switches);
        m_peak.pixels = std::max(m_peak.pixels, n.pixels);
        const auto draw_game = [&g](engine::Renderer& r) { g.draw(r); };
        ++m_frames;
        if (m_damage.record(draw_game)) {
            m_damage.redraw(draw_game);
            m_redrawn += double(engine::area_of(m_damage.regions())) / (750.0 * 1334.0);
            m_partial += m_damage.last_was_full() ? 0 : 1;
        }
    }

    // The last frame's counts and the largest of each over every frame drawn.
    void report(benchmark::State& state) {
        state.counters["draws"] = m_last.draws;
        state.counters["batches"] = m_last.batches;
        state.counters["switches"] = m_last.texture_switches;
        state.counters["window_pixels"] = double(m_last.pixels) / (750.0 * 1334.0);
        state.counters["peak_batches"] = m_peak.batches;
        state.counters["peak_switches"] = m_peak.texture_switches;
        state.counters["peak_draws"] = m_peak.draws;
        const auto caches = m_target.renderer()->cache_stats();
        state.counters["pages"] = caches.pages;
        if (m_frames > 0) {
            state.counters["redrawn_share"] = m_redrawn / m_frames;
            state.counters["partial_frames"] = double(m_partial) / m_frames;
        }
    }

private:
    engine::Log m_log;
    engine::FontLibrary m_fonts{m_log};
    engine::Offscreen m_target;
    engine::Offscreen m_kept;
    engine::DamageRedraw m_damage;
    engine::DrawCounts m_last, m_peak;
    static constexpr std::uint64_t settle = engine::TextureLru<int>::settle_frames + 1;
    std::uint64_t m_drawn = 0;
    int m_frames = 0, m_partial = 0;
    double m_redrawn = 0;
};

}  // namespace bench
