#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "art/ArtSet.h"
#include "core/Mining.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioBackend.h"
#include "engine/platform/BackgroundJobs.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/SceneTree.h"
#include "engine/sdk/StoreSdk.h"

namespace engine { class Renderer; }

namespace game {

struct BattleEvents;

struct GameOptions {
    std::string data_dir;               // empty: the platform's per-user folder
    std::string resource_dir;           // empty: the folder holding file/ beside the binary
    std::optional<double> clock_start;  // set: a fake clock that moves only with frames
    std::optional<std::uint64_t> seed;  // unset: seeded from the clock
    std::string os_name;                // empty: what the system names itself
    bool scripted_sdk = false;          // true: the SDK answers only what a script delivers
    bool real_audio = false;            // true: SDL_mixer output, else the null backend
    bool echo_log = true;               // log lines also to standard error
    // True: worker threads paint every picture not yet painted from boot on, so the main
    // scene finds them ready; false (headless): pictures are painted only when used.
    bool paint_ahead = false;
    // Set: the game logs there (a window opened before the game shares its log).
    engine::Log* log = nullptr;
    // Pictures and sounds made earlier, shared instead of made anew (tests make many games).
    const ArtSet* shared_art = nullptr;
    const SoundSet* shared_sounds = nullptr;
};

// One running game: its clock, chance, log, sound, SDK, art, hub and scene tree. Tests,
// the driver and the window all run this same object.
class Game {
public:
    explicit Game(GameOptions options);
    ~Game();

    // Shows the login screen, as a player's start does. False (and a log line naming the
    // file and the reason) if a save table exists but cannot be read: nothing is written
    // then, and the caller stops.
    bool boot();
    // The frame rate of every headless run: the driver, the tests and the simulator.
    static constexpr double frames_per_second = 60;
    static constexpr double frame_seconds = 1.0 / frames_per_second;
    // One frame of `dt` seconds.
    void frame(double dt);
    // Whole frames of frame_seconds covering `seconds` (to the nearest frame); returns how many.
    long long advance(double seconds);
    void pointer(const engine::PointerEvent& e) { m_tree->push_pointer(e); }
    // A primary press and release at `at` (design space) through the normal input routing,
    // then one frame: how the driver, the tests and the tools press.
    void press_at(engine::Vec2 at);
    // Presses the node at `path` where a player would reach it (engine::press_point); false,
    // pressing nothing, when it is missing, hidden or going away.
    bool press(std::string_view path);
    // The node at `path`: names joined by '/', the first matching anywhere (depth first),
    // each further one the first descendant of that name. Null when there is none.
    engine::Node* find(std::string_view path);
    void notice(engine::AppNotice n);
    // The player leaves by the window's close button: the notice and
    // `exit_game` let every component save what it keeps for leaving. The caller then ends.
    void leave(engine::AppNotice why);
    void draw(engine::Renderer& r);

    engine::SceneTree& tree() { return *m_tree; }
    Mining& hub() { return *m_hub; }
    // The campaign's own events, named in the hub's registry beside the hub's.
    BattleEvents& battle_events() { return *m_battle_events; }
    SoundManager& sound() { return *m_sound; }
    engine::Log& log() { return m_log; }
    engine::Random& random() { return m_random; }
    engine::Clock& clock() { return *m_clock; }
    engine::FakeClock* fake_clock() { return dynamic_cast<engine::FakeClock*>(m_clock.get()); }
    engine::StoreSdk& sdk() { return *m_sdk; }
    engine::AudioBackend& audio() { return *m_audio; }
    const ArtSet& art() const { return *m_art_in_use; }
    const GameOptions& options() const { return m_options; }
    // The main scene once admitted, else null.
    engine::Node* main_scene();

private:
    // Pictures nobody shows are let go this often (after two checks unused), once past the
    // login screen, whose next screen was painted ahead for it.
    static constexpr double kArtReleasePeriod = 10;
    void release_idle_art(double dt);

    GameOptions m_options;
    engine::Log m_own_log;
    engine::Log& m_log;
    std::unique_ptr<engine::Clock> m_clock;
    engine::Random m_random;
    std::unique_ptr<engine::AudioBackend> m_audio;
    std::unique_ptr<SoundManager> m_sound;
    std::unique_ptr<engine::StoreSdk> m_sdk;
    ArtSet m_art;
    const ArtSet* m_art_in_use = &m_art;
    std::unique_ptr<engine::BackgroundJobs> m_painting;  // after the art: stops before it goes
    double m_since_art_release = 0;
    std::unique_ptr<Mining> m_hub;
    std::unique_ptr<BattleEvents> m_battle_events;  // after the hub: leaves its registry first
    std::unique_ptr<engine::SceneTree> m_tree;
};

// The game's pictures, with as many frames as the shipped tables ask for.
ArtSet make_game_art(const std::string& resource_dir, engine::Log& log);

// The resource folder holding file/: beside the binary, in ../share/starhive from it, or in
// the XDG data directories; "." when none holds it.
std::string find_resource_dir();
// The file whose presence marks a resource folder.
constexpr const char* resource_marker = "file/planet.json";

}  // namespace game
