#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/records/PlayerRecord.h"
#include "engine/audio/NullAudio.h"
#include "engine/sdk/ScriptedSdk.h"
#include "game/Game.h"

namespace game::testing {

// A fresh folder under the system's temp dir, removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

// Options of a headless game for tests and benchmarks: a fake clock at 2026-12-31 UTC, the
// scripted SDK, the null audio (given the sounds' lengths only), and pictures painted once
// per program as they are used.
GameOptions headless_options(const std::string& data_dir, std::uint64_t seed, const std::string& os = "Linux");

// The real game, headless: a temp data dir, a fake clock, a seeded random source, the
// scripted SDK and the null audio. Presses go through the normal input routing.
class GameFixture : public ::testing::Test {
protected:
    static constexpr double start_time = 1798675200.0;  // 2026-12-31 00:00:00 UTC

    void SetUp() override;
    void TearDown() override;

    // Builds the game (without booting). Call again to restart on the same saves.
    void make_game(const std::string& os = "Linux");
    // Boots to the login screen, presses it and waits out the loading bar, then closes the
    // new player's guide unless `keep_guide` is set.
    void boot_to_main_scene();
    bool keep_guide = false;

    void advance(double seconds);
    // False if no such node or it is not visible.
    bool press(const std::string& path);
    void press_at(double x, double y);
    engine::Node* find(const std::string& path);
    template <class T>
    T* find_as(const std::string& path) { return dynamic_cast<T*>(find(path)); }

    std::string save_path(const std::string& file) const { return data_dir() + file; }
    std::string data_dir() const { return m_dir->path() + "/save/d"; }
    std::string resource_dir() const;
    PlayerRecord player() { return game->hub().player(); }
    // Reads the player record, lets `edit` change it, and saves it as the game would.
    template <class F>
    void change_player(F&& edit) {
        PlayerRecord p = player();
        edit(p);
        game->hub().save_player(p);
    }
    template <class R>
    std::vector<R> table() { return game->hub().tables.read<R>(); }

    engine::NullAudio& audio() { return static_cast<engine::NullAudio&>(game->audio()); }
    engine::ScriptedSdk& sdk() { return static_cast<engine::ScriptedSdk&>(game->sdk()); }
    // Names of effects started since the last clear.
    std::vector<std::string> played_effects() const { return m_sfx; }
    std::vector<std::string> events_named(const std::string& name) const;
    std::vector<std::string> raised_events() const { return m_events; }
    std::vector<std::string> toasts() const { return m_toasts; }
    std::vector<std::string> log_lines() const { return m_log; }
    void clear_records();

    std::unique_ptr<TempDir> m_dir;
    std::unique_ptr<Game> game;

private:
    std::vector<std::string> m_sfx, m_events, m_toasts, m_log;
};

}  // namespace game::testing
