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
    enum class Kind { start, stop };
    Kind kind;
    std::string name;
    double offset = 0.0;  // seconds into the sound (starts only)
    int bus = 0;
    bool loop = false;
    VoiceId voice = kNoVoice;
    double time = 0.0;  // the backend's own clock when it happened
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
