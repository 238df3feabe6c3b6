/*
 * Gives each test a game of its own on a temporary save directory and records the sounds, events,
 * toasts and log lines it produces. SetUp makes the directory, make_game builds the game and
 * attaches the recorders, and boot_to_main_scene goes on through the login to the main scene.
 */
#include "support/GameFixture.h"

#include <filesystem>
#include <random>
#include <nlohmann/json.hpp>

#include "engine/ui/Control.h"
#include "engine/ui/PressPoint.h"

namespace game::testing {

TempDir::TempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto p = base / ("starhive-test-" + std::to_string(rd()));
        // Returns false when the directory already exists, so a clash of random numbers leads to
        // another try; other failures throw.
        if (std::filesystem::create_directory(p)) {
            m_path = p.string();
            break;
        }
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code form does not throw on a failed removal, which in a destructor would end the
    // program.
    std::filesystem::remove_all(m_path, ec);
}

GameOptions headless_options(const std::string& data_dir, std::uint64_t seed, const std::string& os) {
    GameOptions o;
    o.data_dir = data_dir;
    o.resource_dir = STARHIVE_SOURCE_DIR;
    o.clock_start = 1798675200.0;
    o.seed = seed;
    o.os_name = os;
    o.scripted_sdk = true;
    o.real_audio = false;
    o.echo_log = false;
    // Both are static because the games keep using the art after this function returns. The log
    // comes first, so it is destroyed after the art.
    static engine::Log quiet;
    static const ArtSet art = make_game_art(STARHIVE_SOURCE_DIR, quiet);
    o.shared_art = &art;  // painted as used, once per program
    // No shared sounds: the null audio takes the recipes' lengths and nothing is synthesised.
    return o;
}

std::string GameFixture::resource_dir() const { return STARHIVE_SOURCE_DIR; }

void GameFixture::SetUp() {
    m_dir = std::make_unique<TempDir>();
    std::filesystem::create_directories(m_dir->path() + "/save");
}

void GameFixture::TearDown() {
    // The game goes first, while its save directory still exists.
    game.reset();
    m_dir.reset();
}

void GameFixture::make_game(const std::string& os) {
    // Ends the old game before the new one is built on the same directory; the assignment below
    // would destroy it only afterwards.
    game.reset();
    GameOptions o = headless_options(data_dir(), 7, os);
    game = std::make_unique<Game>(o);
    game->sound().add_listener([this](const std::string& kind, const std::string& name) {
        if (kind == "sfx") m_sfx.push_back(name);
    });
    game->hub().registry.set_observer([this](const std::string& name, const RaisedArgs& raised) {
        m_events.push_back(name);
        // A toast is recorded twice: its name among the events, and its first argument, if that is
        // a string, among the toasts.
        if (name != "toast") return;
        const nlohmann::json args = encode_args(raised);
        if (!args.empty() && args[0].is_string()) m_toasts.push_back(args[0].get<std::string>());
    });
    game->log().add_listener([this](const std::string& line) { m_log.push_back(line); });
}

void GameFixture::boot_to_main_scene() {
    // A game that already exists is kept, so a test can build one with other options first.
    if (!game) make_game();
    game->boot();
    ASSERT_TRUE(press("LoginButton"));
    advance(2.2);
    ASSERT_NE(game->main_scene(), nullptr);
    // A new player is greeted by the guide, which covers the screen; tests of other screens
    // dismiss it as a player would.
    if (!keep_guide) {
        engine::Node* guide = find("MainScene/NewGuide");
        if (guide && guide->is_visible_in_tree()) press("NewGuide/CloseGuideButton");
    }
}

void GameFixture::advance(double seconds) {
    game->advance(seconds);
}

engine::Node* GameFixture::find(const std::string& path) { return game->find(path); }

bool GameFixture::press(const std::string& path) { return game->press(path); }

void GameFixture::press_at(double x, double y) { game->press_at({x, y}); }

std::vector<std::string> GameFixture::events_named(const std::string& name) const {
    std::vector<std::string> out;
    for (auto& e : m_events)
        if (e == name) out.push_back(e);
    return out;
}

void GameFixture::clear_records() {
    m_sfx.clear();
    m_events.clear();
    m_toasts.clear();
    m_log.clear();
}

}  // namespace game::testing
