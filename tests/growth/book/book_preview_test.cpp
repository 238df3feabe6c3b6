/*
 * Walks the booted main scene through each guide lesson and the achievement book and saves a PNG
 * at each stop. SetUp first replaces the scene's own book and guide with instances the test can
 * drive, and prepares an offscreen renderer. The test then writes planet and ore states to the
 * tables, steps through the guide, closes it, and opens the book by event. Only the renderer, the
 * file writes and two button presses are checked; the pictures are for a person to judge.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/records/Ore.h"
#include "core/records/Planet.h"
#include "engine/gfx/FontLibrary.h"
#include "engine/gfx/Offscreen.h"
#include "growth/Achieve.h"
#include "growth/NewGuide.h"
#include "support/GameFixture.h"

namespace game {
namespace {

// Renders the book and the guide to PNG when STARHIVE_SCREEN_PREVIEW names a folder, so
// they can be looked at.
class BookPreview : public testing::GameFixture {
protected:
    void SetUp() override {
        const char* dir = std::getenv("STARHIVE_SCREEN_PREVIEW");
        // GTEST_SKIP returns from SetUp before anything is booted, and GoogleTest then leaves out
        // the test body, so the null pointers below are never used.
        if (!dir || !*dir) GTEST_SKIP() << "set STARHIVE_SCREEN_PREVIEW=<folder> to render the screens";
        out = dir;
        GameFixture::SetUp();
        boot_to_main_scene();
        engine::Node* scene = game->main_scene();
        for (const char* name : {"Achieve", "NewGuide"})
            if (engine::Node* old = scene->find_child(name)) old->queue_free();
        // queue_free only marks the old nodes, so a frame has to pass before their replacements
        // are added.
        advance(1.0 / 60);
        book = scene->add<Achieve>(BookParts{game->hub().events, game->hub().ledger, game->hub().art(), game->hub().sound()},
                                   game->hub().tables, game->hub().log());
        guide = scene->add<NewGuide>(game->hub().ledger, game->hub().art(), game->hub().sound(), game->hub().log());
        fonts = std::make_unique<engine::FontLibrary>(game->log());
        screen = std::make_unique<engine::Offscreen>(*fonts, game->log());
    }
    void shot(const std::string& name) {
        // A failed ASSERT in here ends only this helper; the test goes on to its next step.
        ASSERT_TRUE(screen->ok()) << screen->error();
        screen->begin_frame();
        game->draw(*screen->renderer());
        std::string error;
        EXPECT_TRUE(screen->save_png(out + "/" + name + ".png", error)) << error;
    }

    std::string out;
    Achieve* book = nullptr;
    NewGuide* guide = nullptr;
    std::unique_ptr<engine::FontLibrary> fonts;
    std::unique_ptr<engine::Offscreen> screen;
};

TEST_F(BookPreview, RendersBookAndGuide) {
    auto planets = table<Planet>();
    planets[1].is_unlock = 3;
    planets[2].is_unlock = 2;
    planets[2].is_click_reward = 1;
    planets[3].is_unlock = 1;
    game->hub().tables.write(planets);
    auto ores = table<Ore>();
    ores[3].is_unlock = 1;
    ores[4].is_unlock = 1;
    ores[4].is_click_reward = 1;
    game->hub().tables.write(ores);

    // 0.8 seconds catches the first lesson half typed; the further 1.0 second outlasts the typing.
    advance(0.8);
    shot("guide_step1_typing");
    advance(1.0);
    shot("guide_step1");
    for (int step = 2; step <= 7; ++step) {
        guide->next();
        advance(1.6);
        shot("guide_step" + std::to_string(step));
    }
    guide->close();
    advance(0.1);

    game->hub().events.open_achieve.emit();
    advance(0.1);
    shot("book_sliding");
    advance(0.3);
    shot("book_planets");
    ASSERT_TRUE(press("Achieve/PlanetEntry1/RewardButton"));
    advance(0.3);
    shot("book_claim_flight");
    ASSERT_TRUE(press("Achieve/OreTab"));
    advance(0.2);
    shot("book_ores");
}

}  // namespace
}  // namespace game
