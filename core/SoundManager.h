#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "art/sound/SoundSet.h"
#include "core/MusicDirector.h"
#include "core/SoundSynthesis.h"
#include "engine/audio/AudioBackend.h"
#include "engine/platform/Log.h"

namespace game {

// Plays the game's music and effects by name. One player per name, in two groups: music
// on bus 1 and effects on bus 2, both under the master bus 0. "Mining" is the exception:
// each request starts a fresh voice, so ore clinks overlap, up to a bound.
class SoundManager {
public:
    using Listener = std::function<void(const std::string& kind, const std::string& name)>;

    static constexpr int kMasterBus = engine::AudioBackend::kMasterBus;
    static constexpr int kMusicBus = 1;
    static constexpr int kEffectsBus = 2;
    // Effects other than "Mining" start this far in, skipping their silent lead-in.
    static constexpr double kSfxStartOffset = 0.4;
    // More clinks than this at once add nothing but noise; the oldest gives way.
    static constexpr std::size_t kMaxMiningVoices = 8;
    static constexpr const char* kMiningSfx = "Mining";
    // One track gives way to the next over this long, and a stopped track fades out.
    static constexpr double kMusicFadeSeconds = 0.5;
    // A layer rises and settles over this long.
    static constexpr double kLayerGlideSeconds = 1.5;
    // A synthesised track silent this long (its layers with it) is let go, four MB each,
    // and made again when next played.
    static constexpr double kMusicKeptSilentSeconds = 30.0;

    // Registers every sound of `sounds` with the backend, under its own name; the set is
    // not kept, so one set can serve many games (tests).
    SoundManager(engine::AudioBackend& audio, engine::Log& log, const SoundSet& sounds);
    // The game's own sounds from their recipes. A backend that needs only lengths gets
    // them and nothing is synthesised; otherwise the mining music is synthesised first and
    // the rest after it on a worker, and a sound asked for earlier is made on the spot.
    SoundManager(engine::AudioBackend& audio, engine::Log& log);
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // Restarts the effect 0.4 s in (a "Mining" request adds a voice instead).
    void play_sfx(const std::string& name);
    // Stops the effect; for "Mining", every mining voice.
    void stop_sfx(const std::string& name);
    // Starts the track from its beginning, looping, fading in while whatever track played
    // fades out; a playing track starts over the same way. A track let go is made again on
    // the worker and starts, with its layers, at the first update() it is ready (unless
    // another track was asked for meanwhile).
    void play_bgm(const std::string& name);
    // Fades the track out, with its layers.
    void stop_bgm(const std::string& name);
    // Glides a layer of a track (0 silent, 1 full) while its track plays; the layer starts
    // in step with the track the first time it is raised and ends with it.
    void set_layer(const std::string& layer, double gain);
    double layer_gain(const std::string& layer) const;

    void set_bus_volume_db(int bus, double db);
    double bus_volume_db(int bus) const;

    // Lets finished mining voices go. The backend's own update is its owner's to call.
    void update(double dt);

    bool has_player(const std::string& name) const;
    bool is_sfx_playing(const std::string& name) const;
    bool is_bgm_playing(const std::string& name) const;
    std::size_t mining_voice_count() const;
    // Effect and music players made so far.
    std::size_t player_count() const { return m_sfx.size() + m_bgm.size(); }

    // Switches the music between scenes: screens go through it, not play_bgm().
    MusicDirector& music() { return m_music; }

    // Told of every start and stop: kind is "sfx", "sfx_stop", "bgm" or "bgm_stop".
    int add_listener(Listener listener);
    void remove_listener(int id);

private:
    struct Player {
        bool loop = false;
        engine::VoiceId voice = engine::kNoVoice;
        int unloaded = -1;  // recipe of m_synthesis not yet given to the backend
        int recipe = -1;    // its recipe in m_synthesis, if it is synthesised
        double silent = 0;  // seconds a synthesised track has not sounded
        bool let_go = false;  // unloaded after silence: made again on the worker
        bool stream = false;  // music: mixed from its own compact samples
        std::string leader;   // a layer's track
        double gain = 0.0;    // a layer's gain
    };

    void add_players(const std::vector<SoundEntry>& entries, std::map<std::string, Player>& group, bool stream);
    void fade_out(Player& player);
    void end_layers_of(const std::string& track);
    void add_recipes(const std::vector<SoundRecipe>& recipes);
    void load(const std::string& name, Player& player);
    void load_ready();
    void let_silent_music_go(double dt);
    bool ask_for_track(const std::string& track);
    void start_bgm(const std::string& name, Player& player);
    void start_asked_bgm();
    void start(const std::string& name, Player& player, int bus, double offset);
    void play_mining();
    void drop_finished_mining();
    void tell(const char* kind, const std::string& name);

    engine::AudioBackend& m_audio;
    engine::Log& m_log;
    std::map<std::string, Player> m_sfx;
    std::map<std::string, Player> m_bgm;
    std::deque<engine::VoiceId> m_mining_voices;  // oldest first
    std::unique_ptr<SoundSynthesis> m_synthesis;
    int m_unloaded = 0;
    std::string m_asked_bgm;  // a track being made again, to start when ready
    struct ListenerEntry {
        int id;
        Listener fn;
    };
    std::vector<ListenerEntry> m_listeners;
    int m_next_listener = 1;
    MusicDirector m_music{*this};
};

}  // namespace game
