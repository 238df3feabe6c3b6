/*
 * Keeps a Player per sound name in m_sfx or m_bgm and turns requests by name into voices of the
 * audio backend, telling the listeners of each accepted request. Layers live in m_bgm beside the
 * tracks and are told apart by a non-empty leader. Synthesised sounds reach the backend through
 * load(), either when first needed or from update() once a worker has them ready. Music silent for
 * long is unloaded again, so play_bgm() may have to leave its track in m_asked_bgm for a later
 * update() to start.
 */
#include "core/SoundManager.h"

#include <algorithm>
#include <cmath>

namespace game {

SoundManager::SoundManager(engine::AudioBackend& audio, engine::Log& log, const SoundSet& sounds)
    : m_audio(audio), m_log(log) {
    add_players(sounds.effects, m_sfx, false);
    add_players(sounds.music, m_bgm, true);
    add_players(sounds.layers, m_bgm, true);
    // Needs the players made just above. A layer without a matching recipe keeps an empty leader
    // and is then treated as a track.
    for (const SoundEntry& e : sounds.layers)
        if (const SoundRecipe* r = find_recipe(e.name); r && r->layer_of) m_bgm[e.name].leader = r->layer_of;
}

SoundManager::SoundManager(engine::AudioBackend& audio, engine::Log& log) : m_audio(audio), m_log(log) {
    add_recipes(sound_recipes());
}

SoundManager::~SoundManager() {
    for (auto* group : {&m_sfx, &m_bgm})
        for (auto& [name, player] : *group) m_audio.stop(player.voice);
    for (engine::VoiceId v : m_mining_voices) m_audio.stop(v);
}

void SoundManager::add_players(const std::vector<SoundEntry>& entries, std::map<std::string, Player>& group,
                               bool stream) {
    for (const SoundEntry& e : entries) {
        const bool ok = stream ? m_audio.register_stream(e.name, e.sound) : m_audio.register_sound(e.name, e.sound);
        if (!ok) m_log.line("SoundManager: could not load sound '" + e.name + "'");
        // The player is made even when registering failed, so the name stays known and later
        // requests for it are not logged as unknown.
        Player& player = group[e.name];
        player.loop = e.loop;
        player.stream = stream;
    }
}

void SoundManager::add_recipes(const std::vector<SoundRecipe>& recipes) {
    std::vector<SoundRecipe> to_make;
    for (const SoundRecipe& r : recipes) {
        Player& player = (r.music() ? m_bgm : m_sfx)[r.name];
        player.loop = r.loop;
        player.stream = r.music();
        if (r.layer_of) player.leader = r.layer_of;
        // Accepted by length alone, the sound needs no samples: unloaded and recipe stay -1, and
        // load() and let_silent_music_go() pass it over.
        if (m_audio.register_length(r.name, r.seconds())) continue;
        // An index into to_make, not into recipes: if the first of three recipes was accepted by
        // length, the second gets 0 and the third 1. SoundSynthesis numbers its slots the same
        // way.
        player.unloaded = player.recipe = static_cast<int>(to_make.size());
        to_make.push_back(r);
    }
    m_unloaded = static_cast<int>(to_make.size());
    // With nothing to make, m_synthesis stays null. That holds because its users first check that
    // a player is unloaded, and then none is.
    if (!to_make.empty()) m_synthesis = std::make_unique<SoundSynthesis>(std::move(to_make), "MiningBgm");
}

// Hands a sound's samples to the backend, once per unloading; for a loaded sound it does nothing.
// get() may synthesise on this thread or wait for the worker, so callers that must not stall check
// ready() first.
void SoundManager::load(const std::string& name, Player& player) {
    if (player.unloaded < 0) return;
    const auto i = static_cast<std::size_t>(player.unloaded);
    const engine::Sound& sound = m_synthesis->get(i);
    const bool ok = player.stream ? m_audio.register_stream(name, sound) : m_audio.register_sound(name, sound);
    if (!ok) m_log.line("SoundManager: could not load sound '" + name + "'");
    // Only after registering, since `sound` refers to the slot that release() empties.
    m_synthesis->release(i);
    player.unloaded = -1;
    player.let_go = false;
    --m_unloaded;
}

void SoundManager::load_ready() {
    if (m_unloaded == 0) return;
    for (auto* group : {&m_sfx, &m_bgm})
        for (auto& [name, player] : *group)
            if (player.unloaded >= 0 && m_synthesis->ready(static_cast<std::size_t>(player.unloaded))) load(name, player);
}

void SoundManager::let_silent_music_go(double dt) {
    for (auto& [name, player] : m_bgm) {
        if (player.recipe < 0 || player.unloaded >= 0) continue;
        auto track = player.leader.empty() ? m_bgm.end() : m_bgm.find(player.leader);
        // A layer counts as sounding while its track does, so it is not unloaded under a track
        // that may still raise it. A track fading out has already given up its voice, so its
        // silence is counted from the start of the fade.
        const bool sounding = m_audio.is_playing(player.voice) || (track != m_bgm.end() && m_audio.is_playing(track->second.voice));
        player.silent = sounding ? 0.0 : player.silent + dt;
        if (player.silent < kMusicKeptSilentSeconds) continue;
        m_audio.forget_stream(name);
        // Back to the state before loading, but marked let_go so that ask_for_track() sends it to
        // a worker. load_ready() leaves it alone until someone asks, because release() cleared its
        // ready flag.
        player.unloaded = player.recipe;
        player.let_go = true;
        player.silent = 0;
        ++m_unloaded;
    }
}

void SoundManager::start(const std::string& name, Player& player, int bus, double offset) {
    load(name, player);
    // The earlier voice is stopped first, so an effect asked for twice restarts instead of
    // overlapping itself.
    m_audio.stop(player.voice);
    player.voice = m_audio.play(name, bus, offset, player.loop);
}

void SoundManager::play_sfx(const std::string& name) {
    auto it = m_sfx.find(name);
    if (it == m_sfx.end()) {
        m_log.line("SoundManager: no effect named '" + name + "'");
        return;
    }
    if (name == kMiningSfx) {
        play_mining();
    } else {
        start(name, it->second, kEffectsBus, kSfxStartOffset);
    }
    tell("sfx", name);
}

void SoundManager::play_mining() {
    // Finished voices go first, so the bound counts sounding ones. The loop then leaves at most 7,
    // and the new voice makes 8.
    drop_finished_mining();
    while (m_mining_voices.size() >= kMaxMiningVoices) {
        m_audio.stop(m_mining_voices.front());
        m_mining_voices.pop_front();
    }
    load(kMiningSfx, m_sfx[kMiningSfx]);
    const engine::VoiceId voice = m_audio.play(kMiningSfx, kEffectsBus, 0.0, false);
    if (voice != engine::kNoVoice) m_mining_voices.push_back(voice);
}

void SoundManager::drop_finished_mining() {
    std::erase_if(m_mining_voices, [this](engine::VoiceId v) { return !m_audio.is_playing(v); });
}

void SoundManager::stop_sfx(const std::string& name) {
    auto it = m_sfx.find(name);
    if (it == m_sfx.end()) {
        m_log.line("SoundManager: no effect named '" + name + "' to stop");
        return;
    }
    if (name == kMiningSfx) {
        for (engine::VoiceId v : m_mining_voices) m_audio.stop(v);
        m_mining_voices.clear();
    } else {
        m_audio.stop(it->second.voice);
        it->second.voice = engine::kNoVoice;
    }
    tell("sfx_stop", name);
}

void SoundManager::play_bgm(const std::string& name) {
    auto it = m_bgm.find(name);
    // A layer cannot be played by itself; it is refused here just like an unknown name.
    if (it == m_bgm.end() || !it->second.leader.empty()) {
        m_log.line("SoundManager: no music named '" + name + "'");
        return;
    }
    // Includes the requested track if it is playing: its old voice fades out while a new one fades
    // in.
    for (auto& [other, player] : m_bgm)
        if (player.leader.empty() && player.voice != engine::kNoVoice) {
            fade_out(player);
            end_layers_of(other);
        }
    // The latest request wins: a track still waiting to be remade is forgotten, even when the new
    // one can start at once.
    m_asked_bgm.clear();
    if (ask_for_track(name)) start_bgm(name, it->second);
    else m_asked_bgm = name;
    tell("bgm", name);
}

// True when the track and its layers are all with the backend. One the start-up worker has
// not reached yet is made now, as any sound is; one let go is made again on a worker, not in
// this frame. Layers are made with their track rather than when one rises mid-track.
bool SoundManager::ask_for_track(const std::string& track) {
    bool ready = true;
    for (auto& [name, player] : m_bgm) {
        if ((name != track && player.leader != track) || player.unloaded < 0) continue;
        if (!player.let_go) {
            load(name, player);
            continue;
        }
        // Asked again at each update() while the track waits; make_soon() ignores repeats, so a
        // single job runs.
        m_synthesis->make_soon(static_cast<std::size_t>(player.unloaded));
        ready = false;
    }
    return ready;
}

void SoundManager::start_bgm(const std::string& name, Player& player) {
    player.voice = m_audio.fade_in(name, kMusicBus, player.loop, kMusicFadeSeconds);
}

void SoundManager::start_asked_bgm() {
    if (m_asked_bgm.empty() || !ask_for_track(m_asked_bgm)) return;
    start_bgm(m_asked_bgm, m_bgm[m_asked_bgm]);
    m_asked_bgm.clear();
}

void SoundManager::stop_bgm(const std::string& name) {
    auto it = m_bgm.find(name);
    if (it == m_bgm.end() || !it->second.leader.empty()) {
        m_log.line("SoundManager: no music named '" + name + "' to stop");
        return;
    }
    // Otherwise a track stopped while being remade would start by itself when ready.
    if (m_asked_bgm == name) m_asked_bgm.clear();
    fade_out(it->second);
    end_layers_of(name);
    tell("bgm_stop", name);
}

void SoundManager::fade_out(Player& player) {
    m_audio.glide(player.voice, 0.0, kMusicFadeSeconds, true);
    // The id is dropped at once, leaving the player free for a new voice while the old one fades.
    // From here is_bgm_playing() answers false, although the fade can still be heard.
    player.voice = engine::kNoVoice;
}

void SoundManager::end_layers_of(const std::string& track) {
    for (auto& [name, layer] : m_bgm)
        if (layer.leader == track && layer.voice != engine::kNoVoice) {
            fade_out(layer);
            layer.gain = 0.0;
        }
}

void SoundManager::set_layer(const std::string& name, double gain) {
    auto it = m_bgm.find(name);
    // Non-finite gains are refused before the clamp, which would let NaN through.
    if (it == m_bgm.end() || it->second.leader.empty() || !std::isfinite(gain)) {
        m_log.line("SoundManager: no music layer named '" + name + "'");
        return;
    }
    Player& layer = it->second;
    const Player& track = m_bgm[layer.leader];
    // A request made while the track is not playing is dropped, not remembered for its next start.
    if (!m_audio.is_playing(track.voice)) return;
    gain = std::clamp(gain, 0.0, 1.0);
    // Repeating the current gain must not restart the glide. A layer not yet playing goes on even
    // at gain 0, and so starts silent in step with its track.
    if (gain == layer.gain && m_audio.is_playing(layer.voice)) return;
    if (!m_audio.is_playing(layer.voice)) {
        load(name, layer);
        // Starts at 0 and glides from there: a gain of 1.5 is clamped to 1 and reached after 1.5
        // s.
        layer.voice = m_audio.play_alongside(name, track.voice, 0.0);
    }
    m_audio.glide(layer.voice, gain, kLayerGlideSeconds, false);
    layer.gain = gain;
}

double SoundManager::layer_gain(const std::string& name) const {
    auto it = m_bgm.find(name);
    // The gain the layer is gliding to, not the one heard at this moment.
    return it != m_bgm.end() && m_audio.is_playing(it->second.voice) ? it->second.gain : 0.0;
}

void SoundManager::set_bus_volume_db(int bus, double db) {
    if (bus < 0 || bus >= engine::AudioBackend::kBusCount || std::isnan(db)) {
        m_log.line("SoundManager: ignored volume " + std::to_string(db) + " dB for bus " + std::to_string(bus));
        return;
    }
    m_audio.set_bus_volume_db(bus, db);
}

double SoundManager::bus_volume_db(int bus) const { return m_audio.bus_volume_db(bus); }

void SoundManager::update(double dt) {
    // Loading comes before starting, so a track whose last part became ready starts in this same
    // update. Unloading comes after, so a track just started already counts as sounding.
    load_ready();
    start_asked_bgm();
    let_silent_music_go(dt);
    drop_finished_mining();
}

bool SoundManager::has_player(const std::string& name) const { return m_sfx.count(name) > 0 || m_bgm.count(name) > 0; }

bool SoundManager::is_sfx_playing(const std::string& name) const {
    if (name == kMiningSfx)
        return std::any_of(m_mining_voices.begin(), m_mining_voices.end(),
                           [this](engine::VoiceId v) { return m_audio.is_playing(v); });
    auto it = m_sfx.find(name);
    return it != m_sfx.end() && m_audio.is_playing(it->second.voice);
}

bool SoundManager::is_bgm_playing(const std::string& name) const {
    auto it = m_bgm.find(name);
    return it != m_bgm.end() && m_audio.is_playing(it->second.voice);
}

std::size_t SoundManager::mining_voice_count() const {
    // Asks the backend rather than taking the size, since finished voices stay in the deque until
    // the next update() or clink.
    return static_cast<std::size_t>(std::count_if(m_mining_voices.begin(), m_mining_voices.end(),
                                                  [this](engine::VoiceId v) { return m_audio.is_playing(v); }));
}

int SoundManager::add_listener(Listener listener) {
    m_listeners.push_back({m_next_listener, std::move(listener)});
    return m_next_listener++;
}

void SoundManager::remove_listener(int id) {
    std::erase_if(m_listeners, [id](const ListenerEntry& e) { return e.id == id; });
}

void SoundManager::tell(const char* kind, const std::string& name) {
    // Because of the copy, a listener removed during this round may still be called in it, and one
    // added waits for the next.
    auto listeners = m_listeners;  // a listener may add or remove listeners
    for (auto& e : listeners) e.fn(kind, name);
}

}  // namespace game
