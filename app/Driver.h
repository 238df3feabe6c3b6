#pragma once
#include <deque>
#include <iosfwd>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/HubEvent.h"
#include "engine/scene/Signal.h"

namespace engine { class FontLibrary; class Offscreen; }

namespace game {

class Game;

// Plays the game from a script of JSON Lines: one command in, one JSON answer out.
class Driver {
public:
    explicit Driver(Game& game);
    ~Driver();

    // Runs every line of `in`; returns at end of input or on quit.
    void run(std::istream& in, std::ostream& out);
    // One command; `quit` is set by the quit command.
    nlohmann::json execute(const nlohmann::json& command, bool& quit);

private:
    nlohmann::json advance(const nlohmann::json& c);
    nlohmann::json press(const nlohmann::json& c);
    nlohmann::json press_at(double x, double y);
    nlohmann::json hover(const nlohmann::json& c, bool enter);
    nlohmann::json scroll(const nlohmann::json& c);
    nlohmann::json get(const nlohmann::json& c);
    nlohmann::json tree(const nlohmann::json& c);
    nlohmann::json table(const nlohmann::json& c);
    nlohmann::json set_table(const nlohmann::json& c);
    nlohmann::json notice(const nlohmann::json& c);
    nlohmann::json clock(const nlohmann::json& c);
    nlohmann::json random(const nlohmann::json& c);
    nlohmann::json sdk(const nlohmann::json& c);
    nlohmann::json log();
    nlohmann::json emit(const nlohmann::json& c);
    nlohmann::json call(const nlohmann::json& c);
    nlohmann::json hub();
    // Draws the frame offscreen, at the size `c` may give; false with a reason.
    bool draw_offscreen(const nlohmann::json& c, std::string& error);
    nlohmann::json screenshot(const nlohmann::json& c);
    // What drawing the frame costs the renderer: draws, batches, texture switches, pixels.
    nlohmann::json stats(const nlohmann::json& c);
    nlohmann::json export_save();
    nlohmann::json import_save(const nlohmann::json& c);
    // `args`: a raise's arguments, encoded into the entry only when the log is read.
    void record(nlohmann::json entry, RaisedArgs args = {});

    struct Entry {
        nlohmann::json json;
        RaisedArgs args;
    };

    Game& m_game;
    // Oldest first; a deque so that dropping the oldest at the cap costs nothing.
    std::deque<Entry> m_entries;
    std::unique_ptr<engine::FontLibrary> m_fonts;
    std::unique_ptr<engine::Offscreen> m_offscreen;
    int m_log_listener = 0;
    int m_sound_listener = 0;
    engine::ScopedConnection m_ad_connection;
};

}  // namespace game
