// The window draws again only the regions of a frame whose draws changed, into the frame it
// keeps. Played for a minute over several screens, that must be exactly the picture a full
// redraw of every frame makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/gfx/DamageRedraw.h"
#include "engine/gfx/FontLibrary.h"
#include "engine/gfx/Offscreen.h"
#include "engine/gfx/Window.h"
#include "engine/platform/Input.h"
#include "support/GameFixture.h"

namespace game::testing {
namespace {

// How far a GPU may sample a picture cut at a region's edge from the same picture drawn
// whole: by `tolerance` per channel, and a sharp edge a texel over in `stray` pixels of
// a frame (a picture missing or left behind is many more).
struct Slack {
    int tolerance = 0;
    std::size_t stray = 0;
};

class DamageRedrawTest : public GameFixture {
protected:
    struct Step {
        const char* what;
        std::function<void()> act;  // what the player does as the step starts
        double seconds;
    };

    // Draws the game's frame whole on one target and as the kept frame's parts on another,
    // and gives back both pictures; false once the frame was the same as the last.
    using DrawBoth = std::function<bool(engine::Image& full, engine::Image& kept, bool& partial)>;

    // Plays the steps; every `stride` frames both targets draw and are compared.
    void play_and_compare(const std::vector<Step>& steps, int stride, const DrawBoth& draw_both, Slack slack = {}) {
        int compared = 0, partial = 0, frame = 0;
        for (const Step& step : steps) {
            if (step.act) step.act();
            for (int i = 0; i < static_cast<int>(step.seconds * 60); ++i, ++frame) {
                game->frame(1.0 / 60.0);
                if (frame % stride != 0) continue;
                engine::Image a, b;
                bool in_parts = false;
                if (!draw_both(a, b, in_parts)) continue;
                partial += in_parts;
                ASSERT_EQ(a.pixels().size(), b.pixels().size());
                ++compared;
                std::size_t differ = 0, first = 0;
                for (std::size_t p = 0; p < a.pixels().size(); ++p) {
                    const engine::Color x = a.pixels()[p], y = b.pixels()[p];
                    const int d = std::max({std::abs(x.r - y.r), std::abs(x.g - y.g), std::abs(x.b - y.b)});
                    if (d > slack.tolerance && differ++ == 0) first = p;
                }
                ASSERT_LE(differ, slack.stray) << step.what << ", frame " << frame << ": " << differ
                                      << " pixels differ, the first at (" << first % a.width() << ", "
                                      << first / a.width() << ")";
            }
        }
        EXPECT_GT(compared, 0);
        // Most frames of these screens change a little: they must be drawn in part.
        EXPECT_GT(partial * 2, compared) << partial << " of " << compared << " frames drawn in part";
    }

    void play_offscreen(int width, int height, int stride) {
        engine::Log log;
        log.set_echo_to_stderr(false);
        engine::FontLibrary fonts(log);
        engine::Offscreen full(fonts, log, width, height), kept(fonts, log, width, height);
        ASSERT_TRUE(full.ok() && kept.ok()) << full.error();
        engine::DamageRedraw frames(*kept.renderer());
        const auto draw = [this](engine::Renderer& r) { game->draw(r); };
        play_and_compare(a_minute_of_play(), stride, [&](engine::Image& a, engine::Image& b, bool& partial) {
            full.begin_frame();
            game->draw(*full.renderer());
            if (frames.record(draw)) {
                frames.redraw(draw);
                partial = !frames.last_was_full();
            }
            a = full.capture();
            b = kept.capture();
            return true;
        });
    }

    // Two real windows on the renderer `driver` names: one drawn whole every frame, one the
    // way the game's window draws (whole straight to the screen, or in parts into its kept
    // frame). Skips where no such window opens.
    void play_in_windows(const char* driver) {
        engine::Log log;
        log.set_echo_to_stderr(false);
        engine::FontLibrary fonts(log);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
        engine::Window full(fonts, log), kept(fonts, log);
        engine::WindowOptions options;
        options.width = 450;  // every picture scaled
        options.height = 800;
        options.vsync = false;
        std::string error;
        const bool opened = full.open(error, options) && kept.open(error, options);
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        if (!opened) GTEST_SKIP() << error;
        if (kept.renderer_name() != driver) GTEST_SKIP() << "no " << driver << " renderer here";
        engine::DamageRedraw frames(kept.renderer());
        const auto draw = [this](engine::Renderer& r) { game->draw(r); };
        play_and_compare(
            a_minute_of_play(), 4,
            [&](engine::Image& a, engine::Image& b, bool& partial) {
                if (!frames.record(draw)) return false;
                bool whole = frames.whole_frame_due();
                if (whole)
                    kept.begin_screen_frame();
                else
                    whole = !kept.begin_kept_frame();
                frames.redraw(draw, whole);
                partial = !frames.last_was_full();
                b = kept.capture();
                kept.present();
                full.begin_screen_frame();
                full.renderer().begin_frame();
                game->draw(full.renderer());
                a = full.capture();
                full.present();
                return true;
            },
            {24, 16});
    }

    std::vector<Step> a_minute_of_play() {
        return {
            {"the main scene with the guide", nullptr, 12},
            {"the guide closed by a press", [this] { press_at(375, 667); }, 6},
            {"more of the guide", [this] { press_at(375, 667); }, 6},
            {"the box screen", [this] { press("EnterGift"); }, 8},
            {"back to the mines", [this] { press("GiftReturn"); }, 6},
            {"the star map", [this] { press("EnterBattle"); }, 8},
            {"back again", [this] { game->notice(engine::AppNotice::Back); }, 6},
            {"the settings", [this] { press("EnterMusicSettings"); }, 4},
            {"settings closed", [this] { press("MusicCloseButton"); }, 4},
        };
    }
};

TEST_F(DamageRedrawTest, AMinuteOfPlayDrawnInPartsIsTheFullRedrawPixelForPixel) {
    keep_guide = true;
    boot_to_main_scene();
    play_offscreen(750, 1334, 5);
}

// Half size: every picture is scaled, which software blits sample differently when cut.
TEST_F(DamageRedrawTest, AtAScaledSizeToo) {
    keep_guide = true;
    boot_to_main_scene();
    play_offscreen(450, 800, 9);
}

// A GPU gets each batch as one geometry call, which SDL refuses whole for one vertex out
// of place; what a kept frame missed once stays missing until its region changes. (Two
// OpenGL ES 2 renderers in one program draw into each other here, so only OpenGL.)
TEST_F(DamageRedrawTest, InTheWindowOnOpenGl) {
    keep_guide = true;
    boot_to_main_scene();
    play_in_windows("opengl");
}

}  // namespace
}  // namespace game::testing
