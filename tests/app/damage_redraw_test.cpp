// The window draws again only the regions of a frame whose draws changed, into the frame it
// keeps. Played for a minute over several screens, that must be exactly the picture a full
// redraw of every frame makes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/gfx/DamageRedraw.h"
#include "engine/gfx/FontLibrary.h"
#include "engine/gfx/Offscreen.h"
#include "engine/platform/Input.h"
#include "support/GameFixture.h"

namespace game::testing {
namespace {

class DamageRedrawTest : public GameFixture {
protected:
    struct Step {
        const char* what;
        std::function<void()> act;  // what the player does as the step starts
        double seconds;
    };

    // Plays the steps; every `stride` frames both targets draw and are compared.
    void play_and_compare(const std::vector<Step>& steps, int width, int height, int stride) {
        engine::Log log;
        log.set_echo_to_stderr(false);
        engine::FontLibrary fonts(log);
        engine::Offscreen full(fonts, log, width, height), kept(fonts, log, width, height);
        ASSERT_TRUE(full.ok() && kept.ok()) << full.error();
        engine::DamageRedraw frames(*kept.renderer());
        const auto draw = [this](engine::Renderer& r) { game->draw(r); };
        int compared = 0, partial = 0, frame = 0;
        for (const Step& step : steps) {
            if (step.act) step.act();
            for (int i = 0; i < static_cast<int>(step.seconds * 60); ++i, ++frame) {
                game->frame(1.0 / 60.0);
                if (frame % stride != 0) continue;
                full.begin_frame();
                game->draw(*full.renderer());
                if (frames.record(draw)) {
                    frames.redraw(draw);
                    partial += !frames.last_was_full();
                }
                const engine::Image a = full.capture(), b = kept.capture();
                ++compared;
                std::size_t differ = 0, first = 0;
                for (std::size_t p = 0; p < a.pixels().size(); ++p)
                    if (!(a.pixels()[p] == b.pixels()[p]) && differ++ == 0) first = p;
                ASSERT_EQ(differ, 0u) << step.what << ", frame " << frame << ": " << differ
                                      << " pixels differ, the first at (" << first % width << ", "
                                      << first / width << ")";
            }
        }
        EXPECT_GT(compared, 0);
        // Most frames of these screens change a little: they must be drawn in part.
        EXPECT_GT(partial * 2, compared) << partial << " of " << compared << " frames drawn in part";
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
    play_and_compare(a_minute_of_play(), 750, 1334, 5);
}

// Half size: every picture is scaled, which software blits sample differently when cut.
TEST_F(DamageRedrawTest, AtAScaledSizeToo) {
    keep_guide = true;
    boot_to_main_scene();
    play_and_compare(a_minute_of_play(), 450, 800, 9);
}

}  // namespace
}  // namespace game::testing
