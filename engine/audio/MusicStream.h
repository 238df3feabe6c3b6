#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Long sounds, kept as mono 16-bit samples at their own rate and mixed into the device's
// stream as it is asked for: a minute and a half of music costs a quarter of what a
// mixer chunk in the device's format would. Voices glide their gain and can start in step
// with another voice. Thread-safe: the audio thread calls mix() while the game's thread
// starts, glides and stops voices.
class MusicStream {
public:
    bool add(const std::string& id, const Sound& sound);
    // Stops its voices and lets its samples go.
    void remove(const std::string& id);
    bool has(const std::string& id) const;

    bool start(VoiceId voice, const std::string& id, int bus, double offset_seconds, bool loop, double gain);
    // Starts `id` looping at the point of its loop where `leader` is now, on its bus.
    bool start_alongside(VoiceId voice, const std::string& id, VoiceId leader, double gain);
    void glide(VoiceId voice, double gain, double seconds, bool then_stop);
    void stop(VoiceId voice);
    // Stops every voice of `id` (before it is replaced).
    void stop_all(const std::string& id);
    bool playing(VoiceId voice) const;
    void set_bus_gain(int bus, double gain);

    // Writes the mix of every voice over `frames` frames of interleaved 16-bit `out` at
    // `rate` Hz with `channels` channels (silence where nothing plays).
    void mix(std::int16_t* out, int frames, int rate, int channels);

private:
    struct Clip {
        int rate;
        std::vector<std::int16_t> samples;
    };
    struct Voice {
        VoiceId id;
        std::string name;
        std::shared_ptr<const Clip> clip;
        int bus;
        bool loop;
        double pos;  // in the clip's frames
        double gain, target, per_second;
        bool stop_at_target = false;
    };

    Voice* find(VoiceId voice);
    const Voice* find(VoiceId voice) const;
    // Moves the voice one output frame on; false once it has ended.
    static bool advance(Voice& v, double step, double glide_step);

    mutable std::mutex m_mutex;
    std::unordered_map<std::string, std::shared_ptr<const Clip>> m_clips;
    std::vector<Voice> m_voices;
    std::array<double, AudioBackend::kBusCount> m_bus_gain{1.0, 1.0, 1.0};
    std::vector<float> m_sum;  // the audio thread's own buffer, kept between calls
};

}  // namespace engine
