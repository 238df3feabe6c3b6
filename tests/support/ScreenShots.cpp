/*
 * Draws a game's current frame into an offscreen target, can keep it as a PNG, and reads one pixel
 * back.
 */
#include "support/ScreenShots.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace game::testing {

ScreenShots::ScreenShots(Game& game, const char* keep_env) : m_game(game), m_keep_env(keep_env) {
    // Must come before the offscreen target is made. The final 0 keeps a driver already chosen in
    // the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    m_fonts = std::make_unique<engine::FontLibrary>(game.log());
    m_target = std::make_unique<engine::Offscreen>(*m_fonts, game.log());
}

engine::Color ScreenShots::shot(const std::string& name, engine::Vec2 probe) {
    m_target->begin_frame();
    m_game.draw(*m_target->renderer());
    if (const char* dir = std::getenv(m_keep_env)) {
        std::string error;
        EXPECT_TRUE(m_target->save_png(std::string(dir) + "/" + name + ".png", error)) << error;
    }
    return m_target->pixel(static_cast<int>(probe.x), static_cast<int>(probe.y));
}

}  // namespace game::testing
