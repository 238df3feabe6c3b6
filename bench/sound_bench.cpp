// What the main thread pays to play a track that was let go after a silence.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <set>
#include <thread>

#include "core/SoundManager.h"

namespace game {
namespace {

// Wants every sound's samples, as a sound card's backend does.
class SampleSink final : public engine::AudioBackend {
public:
    bool register_sound(const std::string& id, const engine::Sound&) override {
        held.insert(id);
        return true;
    }
    bool has_sound(const std::string& id) const override { return held.count(id) > 0; }
    engine::VoiceId play(const std::string& id, int, double, bool) override {
        if (!has_sound(id)) return engine::kNoVoice;
        live.insert(next);
        return next++;
    }
    void stop(engine::VoiceId voice) override { live.erase(voice); }
    bool is_playing(engine::VoiceId voice) const override { return live.count(voice) > 0; }
    void forget_stream(const std::string& id) override { held.erase(id); }
    void set_bus_volume_db(int, double) override {}
    double bus_volume_db(int) const override { return 0.0; }

    std::set<std::string> held;
    std::set<engine::VoiceId> live;
    engine::VoiceId next = 1;
};

void wait_until_held(SoundManager& sound, const SampleSink& audio, const char* name) {
    for (int i = 0; i < 20000 && !audio.has_sound(name); ++i) {
        sound.update(0.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Each round: the battle's track is let go while the mining track plays, then asked for.
void BM_PlayTrackLetGo(benchmark::State& state) {
    SampleSink audio;
    engine::Log log;
    log.set_echo_to_stderr(false);
    SoundManager sound(audio, log);
    for (int i = 0; i < 20000 && audio.held.size() < sound_recipes().size(); ++i) {
        sound.update(0.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (auto _ : state) {
        state.PauseTiming();
        sound.play_bgm("MiningBgm");
        for (double t = 0; t <= SoundManager::kMusicKeptSilentSeconds; t += 0.5) sound.update(0.5);
        state.ResumeTiming();
        sound.play_bgm("BattleBgm");
        state.PauseTiming();
        wait_until_held(sound, audio, "BattleBgm");
        sound.update(0.0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlayTrackLetGo)->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace
}  // namespace game
