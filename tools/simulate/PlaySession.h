#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/records/PlayerRecord.h"
#include "engine/scene/Signal.h"
#include "game/Game.h"
#include "tools/simulate/SimOptions.h"

namespace game::sim {

// The real game, headless, as the bot's hands and eyes: a fake clock, seeded chance, the
// scripted SDK and silent audio on a throw-away data folder. It acts only as a player
// does, by pointer presses on controls found by their node paths, and it looks only at
// what the driver shows: node descriptions, the save tables and the hub's events.
class PlaySession {
public:
    static constexpr double frame_seconds = Game::frame_seconds;

    explicit PlaySession(const SimOptions& options);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;

    // Shows the login screen, presses it and waits out the loading bar. False if the main
    // scene never came.
    bool start();

    // Runs frames for `seconds` of game time.
    void advance(double seconds);
    // Leaves the game for `seconds`: a pause notice, the clock moved on, a resume notice.
    void jump(double seconds);

    // A press and release at the centre of the control; false if there is none or it is
    // not visible in the tree.
    bool press(const std::string& path);
    void press_at(engine::Vec2 p);
    // A finger put down at `from`, moved by `dy` in small steps and lifted again.
    void drag(engine::Vec2 from, double dy);

    // Drags `list` (a ScrollList path) until the control at `item` stands inside it.
    bool scroll_into_view(const std::string& list, const std::string& item);
    engine::Node* find(const std::string& path);
    bool shown(const std::string& path);
    // Shown and not disabled.
    bool enabled(const std::string& path);
    nlohmann::json describe(const std::string& path);
    std::string text_of(const std::string& path);

    double now() { return m_game->clock().now(); }
    double elapsed() { return now() - m_start; }
    Game& game() { return *m_game; }
    HubEvents& events() { return m_game->hub().events; }
    Ledger& ledger() { return m_game->hub().ledger; }
    PlayerRecord player() { return ledger().player(); }
    template <class R>
    std::vector<R> table() { return m_game->hub().tables.read<R>(); }

    // Star coins per second: the latest rate every built mine of a held planet reported.
    double coin_rate() const;
    // Toasts raised since the last call.
    std::vector<std::string> take_toasts();
    long long frames_run() const { return m_frames; }
    // What the bot is doing now ("battles", "events" ...): gas gained meanwhile counts under it.
    void set_activity(const std::string& activity) { m_activity = activity; }
    const std::map<std::string, double>& gas_by_source() const { return m_gas_by_source; }

private:
    void listen();

    SimOptions m_options;
    std::string m_dir;
    std::unique_ptr<Game> m_game;
    double m_start = 0;
    long long m_frames = 0;
    std::map<std::pair<int, int>, double> m_rates;
    std::vector<std::string> m_toasts;
    std::string m_activity = "other";
    double m_gas = 0;
    std::map<std::string, double> m_gas_by_source;
    std::vector<engine::ScopedConnection> m_connections;
};

}  // namespace game::sim
