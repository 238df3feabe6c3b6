/*
 * Drives a headless game from a private temporary folder and keeps the running figures the bot
 * reads. The constructor creates the game and subscribes to its events, and start must then boot
 * it and pass the login before play. Presses and drags go in as pointer input, and advance runs
 * the frames that let them take effect. Meanwhile the event handlers update mine rates, gas by
 * source and toasts, which coin_rate and take_toasts hand out.
 */
#include "tools/simulate/PlaySession.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "core/Currency.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"

namespace game::sim {

namespace {

// Every save is synced to disk: a folder in memory, where there is one, keeps a long run
// from waiting on the disk.
std::filesystem::path temp_base() {
    std::error_code ec;
    // A TMPDIR set by the user takes precedence over the memory folder. The error code form keeps
    // a failed check from throwing.
    if (!std::getenv("TMPDIR") && std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

std::string fresh_temp_dir(std::uint64_t seed) {
    const auto base = temp_base();
    for (int n = 0;; ++n) {
        auto p = base / ("starhive-sim-" + std::to_string(::getpid()) + "-" + std::to_string(seed) + "-" + std::to_string(n));
        std::error_code ec;
        // create_directory returns false for a folder that already exists, so each run gets one it
        // made itself. Process id and seed keep parallel runs apart, and n separates sessions
        // within one process.
        if (std::filesystem::create_directory(p, ec)) return p.string();
        if (n > 1000) return (base / "starhive-sim").string();
    }
}

}  // namespace

PlaySession::PlaySession(const SimOptions& options) : m_options(options), m_dir(fresh_temp_dir(options.seed)) {
    GameOptions o;
    o.data_dir = m_dir + "/d";
    o.resource_dir = options.resource_dir;
    o.clock_start = options.start_time;
    o.seed = options.seed;
    o.os_name = "Linux";
    o.scripted_sdk = true;
    o.real_audio = false;
    o.echo_log = false;
    m_game = std::make_unique<Game>(o);
    m_start = options.start_time;
    // Subscribed before start boots the game, so events raised during boot are heard as well.
    listen();
}

PlaySession::~PlaySession() {
    // The order matters: the handlers use this object's members and are cut off first, then the
    // game goes, and only then the folder it keeps its data in.
    m_connections.clear();
    m_game.reset();
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
}

void PlaySession::listen() {
    auto& events = this->events();
    // One entry per planet and slot order: a new report replaces the old rate instead of adding to
    // it.
    m_connections.emplace_back(events.avg_time_output.connect(
        [this](int planet_id, int order, double rate) { m_rates[{planet_id, order}] = rate; }));
    // A planet given up takes its mines' output with it.
    m_connections.emplace_back(events.queue_mineral.connect([this](int planet_id) {
        for (auto it = m_rates.begin(); it != m_rates.end();)
            it = it->first.first == planet_id ? m_rates.erase(it) : std::next(it);
    }));
    // Gas gained is counted under what the bot was doing when it came.
    m_connections.emplace_back(events.update_currency.connect([this](int currency, double balance) {
        if (currency != gas_id) return;
        // Only rises are credited. Going 10, 15, 12, 14 counts 5 and then 2, while the drop merely
        // moves the baseline.
        if (balance > m_gas) m_gas_by_source[m_activity] += balance - m_gas;
        m_gas = balance;
    }));
    m_connections.emplace_back(events.toast.connect([this](const std::string& text) {
        // Toasts beyond 1000 are dropped until take_toasts empties the list, which bounds memory
        // on long runs.
        if (m_toasts.size() < 1000) m_toasts.push_back(text);
    }));
}

bool PlaySession::start() {
    m_game->boot();
    advance(0.2);
    if (!press("LoginButton")) return false;
    // Waits at most 20 half-second steps, 10 seconds of game time, for the main scene.
    for (int i = 0; i < 20 && !m_game->main_scene(); ++i) advance(0.5);
    advance(0.5);
    // Sets the baseline to the balance in the save, so later gains are measured from there.
    m_gas = player().gas;
    return m_game->main_scene() != nullptr;
}

void PlaySession::advance(double seconds) {
    // At least one frame, so every look follows the last act.
    m_frames += m_game->advance(std::max(seconds, frame_seconds));
}

void PlaySession::jump(double seconds) {
    // The clock moves between the two notices, so the game sees the time as spent away. Without a
    // fake clock only the notices are sent.
    m_game->notice(engine::AppNotice::Pause);
    if (auto* clock = m_game->fake_clock()) clock->set(clock->now() + seconds);
    m_game->notice(engine::AppNotice::Resume);
    advance(frame_seconds);
}

engine::Node* PlaySession::find(const std::string& path) { return m_game->find(path); }

bool PlaySession::shown(const std::string& path) {
    engine::Node* n = find(path);
    return n && n->is_visible_in_tree() && !n->is_queued_for_deletion();
}

bool PlaySession::enabled(const std::string& path) {
    if (!shown(path)) return false;
    auto* b = dynamic_cast<engine::Button*>(find(path));
    // A visible node that is not a Button has no disabled state here and counts as enabled.
    return !b || !b->is_disabled();
}

// A missing node gives an empty object, not an error, so callers must check for a key or supply a
// default.
nlohmann::json PlaySession::describe(const std::string& path) {
    nlohmann::json out = nlohmann::json::object();
    if (engine::Node* n = find(path)) n->describe(out);
    return out;
}

std::string PlaySession::text_of(const std::string& path) {
    engine::Node* n = find(path);
    std::string text;
    if (n) n->shown_text(text);
    return text;
}

bool PlaySession::press(const std::string& path) { return m_game->press(path); }

void PlaySession::press_at(engine::Vec2 p) { m_game->press_at(p); }

void PlaySession::drag(engine::Vec2 from, double dy) {
    // The move is spread over 12 frames: a dy of 120 goes 10 units a frame, so the list sees a
    // drag and not a leap.
    constexpr int steps = 12;
    m_game->pointer({engine::PointerEvent::Kind::Move, from.x, from.y, true});
    m_game->pointer({engine::PointerEvent::Kind::Down, from.x, from.y, true});
    advance(frame_seconds);
    for (int i = 1; i <= steps; ++i) {
        const double y = from.y + dy * i / steps;
        m_game->pointer({engine::PointerEvent::Kind::Move, from.x, y, true});
        advance(frame_seconds);
    }
    // Held still before lifting, so the list does not glide on.
    advance(0.2);
    m_game->pointer({engine::PointerEvent::Kind::Up, from.x, from.y + dy, true});
    advance(0.3);
}

double PlaySession::coin_rate() const {
    double sum = 0;
    // Rates that are infinite or NaN are left out, as one of them would spoil the whole sum.
    for (const auto& [key, rate] : m_rates)
        if (std::isfinite(rate)) sum += rate;
    return sum;
}

std::vector<std::string> PlaySession::take_toasts() {
    std::vector<std::string> out;
    out.swap(m_toasts);
    return out;
}

bool PlaySession::scroll_into_view(const std::string& list, const std::string& item) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        // Both controls are looked up again on each attempt, since a drag runs frames in which the
        // nodes may be replaced.
        auto* l = dynamic_cast<engine::Control*>(find(list));
        auto* i = dynamic_cast<engine::Control*>(find(item));
        if (!l || !i) return false;
        const engine::Rect lr = l->global_rect(), ir = i->global_rect();
        if (ir.y >= lr.y && ir.y + ir.h <= lr.y + lr.h) return true;
        // The distance between the two centres, limited to 0.7 of the list's height. For a list at
        // 100 with height 400 and an item centred at 700, -400 becomes -280, and the finger goes
        // from 440 to 160. Items further away take several attempts.
        double dy = (lr.y + lr.h / 2) - (ir.y + ir.h / 2);
        dy = std::clamp(dy, -lr.h * 0.7, lr.h * 0.7);
        // Down on the left edge of a card, clear of its buttons.
        drag({lr.x + 40, lr.y + lr.h / 2 - dy / 2}, dy);
    }
    return false;
}

}  // namespace game::sim
