#pragma once
#include <memory>
#include <string>

#include "engine/gfx/FontLibrary.h"
#include "engine/gfx/Offscreen.h"
#include "game/Game.h"

namespace game::testing {

// Renders a running game offscreen, as a player would see it, for tests that look at the
// screens. Pictures are kept in the folder named by the environment variable `keep_env`
// when it is set.
class ScreenShots {
public:
    ScreenShots(Game& game, const char* keep_env);
    bool ok() const { return m_target->ok(); }
    std::string error() const { return m_target->error(); }
    // Draws the frame; the colour at `probe` (design units) is handed back.
    engine::Color shot(const std::string& name, engine::Vec2 probe);

private:
    Game& m_game;
    const char* m_keep_env;
    std::unique_ptr<engine::FontLibrary> m_fonts;
    std::unique_ptr<engine::Offscreen> m_target;
};

}  // namespace game::testing
