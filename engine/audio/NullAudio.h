#pragma once
#include <array>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// What the null backend was asked to do.
struct AudioRecord {
    enum class Kind { start, stop, glide };
    Kind kind;
    std::string name;
    double offset = 0.0;  // seconds into the sound (starts only)
    int bus = 0;
    bool loop = false;
    VoiceId voice = kNoVoice;
    double time = 0.0;  // the backend's own clock when it happened
    double gain = 1.0;     // the voice's gain (glides: where it goes)
    double seconds = 0.0;  // glides, and stops that fade: how long it takes
};

// Plays nothing and records every start and stop, for tests and headless runs. Voices end
// on a clock moved by update(dt), when their sound (after the offset) has run out, so
// "is playing" answers as a real device would.
class NullAudio final : public AudioBackend {
public:
    NullAudio();

    bool register_sound(const std::string& id, const Sound& sound) override;
    bool register_length(const std::string& id, double seconds) override;
    bool has_sound(const std::string& id) const override;
    VoiceId play(const std::string& id, int bus, double offset_seconds, bool loop) override;
    // Records a stop only for a voice that was still playing.
    void stop(VoiceId voice) override;
    bool is_playing(VoiceId voice) const override;
    // Records the glide; a glide that stops is recorded as the stop, and the voice ends
    // when the glide is over.
    void glide(VoiceId voice, double gain, double seconds, bool then_stop) override;
    VoiceId play_alongside(const std::string& id, VoiceId leader, double gain) override;
    VoiceId fade_in(const std::string& id, int bus, bool loop, double seconds) override;
    // The voice's gain now, along its glide; 0 for a voice that is not playing.
    double voice_gain(VoiceId voice) const;
    void set_bus_volume_db(int bus, double db) override;
    double bus_volume_db(int bus) const override;
    void update(double dt) override;

    const std::vector<AudioRecord>& records() const { return m_records; }
    void clear_records() { m_records.clear(); }
    double now() const { return m_time; }
    // Voices still sounding.
    std::size_t playing_count() const;
    // Length in seconds of a registered sound, 0 if unknown.
    double sound_duration(const std::string& id) const;

private:
    struct Voice {
        std::string name;
        int bus;
        bool loop;
        double ends_at;
        double started_at = 0.0;  // less the offset: where the sound's start would have been
        double gain = 1.0, glide_from = 1.0, glide_start = 0.0, glide_seconds = 0.0;
    };
    bool sounding(const Voice& v) const { return v.loop || m_time < v.ends_at; }

    std::unordered_map<std::string, double> m_durations;
    std::map<VoiceId, Voice> m_voices;
    std::vector<AudioRecord> m_records;
    std::array<double, kBusCount> m_bus_db{};
    VoiceId m_next_voice = 1;
    double m_time = 0.0;
};

}  // namespace engine
