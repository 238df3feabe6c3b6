#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MusicStream.h"
#include "engine/platform/Log.h"

struct Mix_Chunk;

namespace engine {

// Real output through SDL_mixer. Each bus owns a group of mixer channels; a bus volume is
// applied as the volume of every channel in its group, scaled by the master bus.
class SdlMixerAudio final : public AudioBackend {
public:
    // Opens the sound device, or the dummy driver when there is none. Returns null, after
    // logging why, when neither opens: the caller then plays through NullAudio.
    static std::unique_ptr<SdlMixerAudio> open(Log& log);
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    bool register_sound(const std::string& id, const Sound& sound) override;
    // Streamed sounds are mixed by a hook of the mixer's music stream, from their own rate.
    bool register_stream(const std::string& id, const Sound& sound) override;
    void forget_stream(const std::string& id) override;
    bool has_sound(const std::string& id) const override;
    VoiceId play(const std::string& id, int bus, double offset_seconds, bool loop) override;
    void stop(VoiceId voice) override;
    bool is_playing(VoiceId voice) const override;
    void glide(VoiceId voice, double gain, double seconds, bool then_stop) override;
    VoiceId play_alongside(const std::string& id, VoiceId leader, double gain) override;
    VoiceId fade_in(const std::string& id, int bus, bool loop, double seconds) override;
    void set_bus_volume_db(int bus, double db) override;
    double bus_volume_db(int bus) const override;

    bool on_dummy_driver() const { return m_dummy; }
    // The mixer volume (0..128) that the channels of `bus` carry now: what is heard.
    int applied_volume(int bus) const;

private:
    // A registered sound and the start-offset views into it made so far.
    struct Clip {
        Mix_Chunk* chunk = nullptr;
        // The samples in the device's format when the chunk plays them in place; empty
        // when the mixer converted (and owns) them.
        std::vector<std::int16_t> pcm;
        std::map<long long, std::unique_ptr<Mix_Chunk>> from_offset;  // keyed by frames skipped
    };

    SdlMixerAudio(Log& log, bool dummy);
    // The sound as the mixer plays it, null (logged) when it cannot be loaded.
    Clip load(const std::string& id, const Sound& sound) const;
    Mix_Chunk* chunk_from(Clip& clip, double offset_seconds);
    void halt_clip(const Clip& clip);
    void free_clip(Clip& clip);
    void apply_bus_volume(int bus);
    int channel_of(VoiceId voice) const;
    // A free channel of the bus, else the one with its oldest voice.
    int channel_for(int bus) const;

    Log& m_log;
    bool m_dummy;
    int m_frequency = 44100;
    int m_frame_bytes = 4;
    int m_channels = 2;
    bool m_s16 = true;  // the device takes 16-bit samples in the machine's byte order
    std::unordered_map<std::string, Clip> m_clips;
    std::array<double, kBusCount> m_bus_db{};
    // The voice last started on each channel; a voice is live while its channel still
    // carries it and plays.
    std::vector<VoiceId> m_channel_voice;
    long long m_next_serial = 1;
    MusicStream m_stream;
    VoiceId m_next_stream_voice = kFirstStreamVoice;
    // Streamed voices take ids of their own, far above any channel voice's.
    static constexpr VoiceId kFirstStreamVoice = VoiceId{1} << 52;
    static bool streamed(VoiceId voice) { return voice >= kFirstStreamVoice; }
};

}  // namespace engine
