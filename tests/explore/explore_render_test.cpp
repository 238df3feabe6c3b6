/*
 * Draws the booted game into an offscreen target at successive moments of one exploration session
 * and checks that a picture came out. The test steps the game clock, takes a shot, then moves on,
 * so the shots depend on the order of the presses before them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ExploreFixture.h"
#include "core/records/PlayerRecord.h"
#include "engine/gfx/FontLibrary.h"
#include "engine/gfx/Offscreen.h"

namespace game {
namespace {

// Draws the screen in its main states. Set EXPLORE_SHOTS to a folder to keep the pictures.
class ExploreRenderTest : public testing::ExploreFixture {
protected:
    void SetUp() override {
        // The last argument 0 keeps a driver that the environment already names.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ExploreFixture::SetUp();
        fonts = std::make_unique<engine::FontLibrary>(game->log());
        target = std::make_unique<engine::Offscreen>(*fonts, game->log());
        ASSERT_TRUE(target->ok()) << target->error();
    }
    // Renders the game; the centre of the star field is never left black.
    void shot(const std::string& name) {
        target->begin_frame();
        game->draw(*target->renderer());
        const engine::Color c = target->pixel(375, 1300);
        EXPECT_GT(int(c.r) + int(c.g) + int(c.b), 0) << name;
        if (const char* dir = std::getenv("EXPLORE_SHOTS")) {
            std::string error;
            EXPECT_TRUE(target->save_png(std::string(dir) + "/" + name + ".png", error)) << error;
        }
    }

    // Declared before the target, which is built on it, so it is destroyed after it.
    std::unique_ptr<engine::FontLibrary> fonts;
    std::unique_ptr<engine::Offscreen> target;
};

TEST_F(ExploreRenderTest, MainStatesDraw) {
    edit_player([](PlayerRecord& p) { p.unlock_planet_limit = 1; });
    open();
    hub().events.add_explore_point.emit(247);
    shot("explore_idle");
    hub().random().queue(1);
    hub().random().queue(0);
    ASSERT_TRUE(press("ExploreScreen/ExploreButton"));
    // 0.6 of the 1.6 seconds: the roll is still running. The later 1.0 completes it.
    advance(0.6);
    shot("explore_rolling");
    advance(1.0);
    shot("explore_planet");
    ASSERT_TRUE(press("ExploreScreen/ReplacePlanet"));
    ASSERT_TRUE(press("ReplaceSelect/ReplaceSlot1"));
    shot("explore_picker");
    ASSERT_TRUE(press("ExploreScreen/PlanetPhoto"));
    // A roll of 60 lies above the planet range and meets an event.
    explore_again(60, 0);
    advance(2.1);
    shot("explore_event");
    ASSERT_TRUE(press("ExploreScreen/Choice1"));
    advance(2.1);
    shot("explore_answered");
}

}  // namespace
}  // namespace game
