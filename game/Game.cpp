/*
 * Owns the services of one running game and drives them frame by frame. The constructor builds
 * clock, sound, SDK and art first, then the hub that refers to them, then the scene tree. boot()
 * must succeed before there is a login screen, which in turn is given the means to make the main
 * scene. Input goes through the tree, and app notices reach the hub's components as signals.
 */
#include "game/Game.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "battle/BattleEvents.h"
#include "core/LoginScreen.h"
#include "core/SaveSeeding.h"
#include "engine/audio/NullAudio.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/platform/FileIO.h"
#include "engine/platform/FreeMemory.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ResourceLookup.h"
#include "engine/sdk/DesktopSdk.h"
#include "engine/sdk/ScriptedSdk.h"
#include "engine/ui/PressPoint.h"
#include "game/ArtFromTables.h"
#include "game/MainScene.h"
#include "game/StartupCheck.h"

namespace game {

std::string find_resource_dir() {
    auto search = engine::find_resources("", resource_marker, "starhive");
    return search.found ? *search.found : ".";
}

Game::Game(GameOptions options)
    : m_options(std::move(options)), m_log(m_options.log ? *m_options.log : m_own_log) {
    engine::keep_large_blocks_apart();  // before the art: pictures are let go and painted again
    if (!m_options.log) m_log.set_echo_to_stderr(m_options.echo_log);
    // With a fake clock the time depends only on the start value and the frames played, so
    // together with a fixed seed a run can be repeated.
    if (m_options.clock_start) m_clock = std::make_unique<engine::FakeClock>(*m_options.clock_start);
    else m_clock = std::make_unique<engine::SystemClock>();
    m_random.seed(m_options.seed ? *m_options.seed
                                 : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    if (m_options.real_audio) m_audio = engine::SdlMixerAudio::open(m_log);
    // Also covers a real device that could not be opened: the sound manager below needs a backend
    // in every case.
    if (!m_audio) m_audio = std::make_unique<engine::NullAudio>();
    if (m_options.shared_sounds) m_sound = std::make_unique<SoundManager>(*m_audio, m_log, *m_options.shared_sounds);
    else m_sound = std::make_unique<SoundManager>(*m_audio, m_log);
    if (m_options.scripted_sdk) m_sdk = std::make_unique<engine::ScriptedSdk>();
    else m_sdk = std::make_unique<engine::DesktopSdk>();
    if (m_options.data_dir.empty()) m_options.data_dir = engine::user_data_dir("starhive", "starhive");
    if (m_options.resource_dir.empty()) m_options.resource_dir = find_resource_dir();
    if (m_options.os_name.empty()) m_options.os_name = engine::system_name();
    // Otherwise m_art_in_use keeps pointing at m_art, which is filled here. Shared art is not
    // copied, so its owner must keep it alive longer than this game.
    if (m_options.shared_art) m_art_in_use = m_options.shared_art;
    else m_art = make_game_art(m_options.resource_dir, m_log);
    // The empty options have to be filled in before this point, because the hub gets its folders
    // and system name from them.
    HubServices services{m_log, *m_clock, m_random, *m_sound, *m_sdk, *m_art_in_use,
                         m_options.data_dir, m_options.resource_dir, m_options.os_name, engine::device_id()};
    m_hub = std::make_unique<Mining>(services);
    m_battle_events = std::make_unique<BattleEvents>(m_hub->registry);
    m_tree = std::make_unique<engine::SceneTree>(m_clock.get());
}

Game::~Game() {
    // Screens hold references into the hub and the sound service: they go first.
    m_tree.reset();
    // The workers paint into the art, so they are stopped while it still exists.
    m_painting.reset();
}

ArtSet make_game_art(const std::string& resource_dir, engine::Log& log) {
    return build_art(art_counts_from_tables(resource_dir, "", log), 20261230);
}

bool Game::boot() {
    Mining& hub = *m_hub;
    // Checked before any screen exists, since a running game could save over the table it failed
    // to read.
    const std::string unreadable = unreadable_save_table(hub.tables);
    if (!unreadable.empty()) {
        m_log.line(unreadable + "; stopping so that it is not replaced");
        return false;
    }
    if (m_options.paint_ahead && !m_painting) {
        // One core is left for the game itself. Eight cores give 7, cut to 3 workers; an unknown
        // count is reported as 0, gives -1 and is raised to 1.
        const int spare = static_cast<int>(std::thread::hardware_concurrency()) - 1;
        m_painting = std::make_unique<engine::BackgroundJobs>(paint_jobs(*m_art_in_use), std::clamp(spare, 1, 3));
    }
    m_tree->root().add<LoginScreen>(
        LoginParts{hub.sdk(), {hub.tables, hub.backups, hub.log()}, hub.ledger, hub.clock(), hub.art(), hub.os_name()},
        [&hub, &battle = *m_battle_events] { return make_main_scene(hub, battle); },
        [&hub] { log_save_table_findings(hub); });
    return true;
}

long long Game::advance(double seconds) {
    // Rounds to the nearest frame: 0.5 seconds are 30 frames, 0.01 seconds (0.6 of a frame) are 1,
    // and 0.008 (0.48) are none.
    const long long frames = std::llround(seconds * frames_per_second);
    for (long long i = 0; i < frames; ++i) frame(frame_seconds);
    return frames;
}

void Game::frame(double dt) {
    m_sdk->update(dt);
    m_tree->frame(dt);
    m_audio->update(dt);
    m_sound->update(dt);
    // Comes after the tree's frame, so pictures used in this frame have already been asked for.
    release_idle_art(dt);
}

void Game::release_idle_art(double dt) {
    m_since_art_release += dt;
    // Time spent on the login screen still adds up, because the counter is reset only when a check
    // runs. After a long login the first check therefore comes as soon as the main scene exists.
    if (m_since_art_release < kArtReleasePeriod || !main_scene()) return;
    m_since_art_release = 0;
    // Freed memory is handed back to the system only when some picture was really let go.
    if (release_idle(*m_art_in_use) > 0) engine::return_free_memory();
}

void Game::notice(engine::AppNotice n) {
    // A back request closes the topmost panel or dialog first; only with none open does it
    // reach the screens as the app's back request (which saves).
    if (n == engine::AppNotice::Back && m_tree->back()) return;
    m_hub->app_notice.emit(n);
}

void Game::leave(engine::AppNotice why) {
    notice(why);
    // Sent even when an open panel has used up a back request in notice(), so components still get
    // their signal to save.
    m_hub->events.exit_game.emit();
}

void Game::draw(engine::Renderer& r) {
    r.clear(engine::Color(4, 8, 24));
    m_tree->draw(r);
}

engine::Node* Game::main_scene() { return m_tree->root().find_child("MainScene"); }

engine::Node* Game::find(std::string_view path) { return m_tree->root().find_path(path); }

void Game::press_at(engine::Vec2 at) {
    // The move comes first, so the pointer is already over the target when the button goes down,
    // as with a real mouse.
    for (auto kind : {engine::PointerEvent::Kind::Move, engine::PointerEvent::Kind::Down, engine::PointerEvent::Kind::Up})
        pointer({kind, at.x, at.y, true});
    frame(frame_seconds);
}

bool Game::press(std::string_view path) {
    engine::Node* n = find(path);
    // A node queued for deletion can still be found by path until it is removed, so it is refused
    // here along with hidden ones.
    if (!n || !n->is_visible_in_tree() || n->is_queued_for_deletion()) return false;
    press_at(engine::press_point(*m_tree, *n));
    return true;
}

}  // namespace game
