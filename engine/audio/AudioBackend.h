#pragma once
#include <string>

#include "engine/audio/Sound.h"

namespace engine {

// A handle to one playing sound. Ids are never reused, so a stale one simply reports that
// it is not playing.
using VoiceId = long long;
inline constexpr VoiceId kNoVoice = -1;

// Where sounds are played. Sounds are registered once under an id and then started as
// voices on a bus. Bus 0 is the master and scales every other bus; buses 1 and 2 carry
// what their user routes to them.
class AudioBackend {
public:
    static constexpr int kBusCount = 3;
    static constexpr int kMasterBus = 0;

    virtual ~AudioBackend() = default;

    // Registering an id again replaces its sound (voices already playing may be cut).
    virtual bool register_sound(const std::string& id, const Sound& sound) = 0;
    // A backend that plays nothing needs only a sound's length: it takes it and returns
    // true, and the sound need never be made. Others return false and want the sound.
    virtual bool register_length(const std::string& id, double seconds) { return false; }
    virtual bool has_sound(const std::string& id) const = 0;
    // Starts `id` at `offset_seconds` into its sound on `bus`. A looping voice repeats the
    // part after the offset. Returns kNoVoice for an unknown id, a bad bus or no free voice.
    virtual VoiceId play(const std::string& id, int bus, double offset_seconds, bool loop) = 0;
    virtual void stop(VoiceId voice) = 0;
    // Long sounds such as music, which a backend may keep compact and mix as a stream;
    // played like any other sound. By default they are ordinary sounds.
    virtual bool register_stream(const std::string& id, const Sound& sound) { return register_sound(id, sound); }
    // Lets the samples of a stream go (its voices stop); registering it again brings it back.
    virtual void forget_stream(const std::string& id) {}
    // Glides the voice's own gain (1 as registered, under its bus) to `gain` over
    // `seconds`; with `then_stop` the voice ends where the glide does. A backend that
    // cannot glide stops at once when asked to stop, and otherwise ignores it.
    virtual void glide(VoiceId voice, double gain, double seconds, bool then_stop) {
        if (then_stop) stop(voice);
    }
    // Starts `id` looping on the leader's bus at the point of its loop where `leader` is
    // now, at `gain`: a layer that stays in step with its track. kNoVoice when the leader
    // does not play or the backend cannot keep them in step.
    virtual VoiceId play_alongside(const std::string& id, VoiceId leader, double gain) { return kNoVoice; }
    // Starts `id` from its beginning in silence and glides it up to full over `seconds`.
    virtual VoiceId fade_in(const std::string& id, int bus, bool loop, double seconds) {
        return play(id, bus, 0.0, loop);
    }
    virtual bool is_playing(VoiceId voice) const = 0;
    // -60 dB or less is silent. Unknown buses are ignored.
    virtual void set_bus_volume_db(int bus, double db) = 0;
    virtual double bus_volume_db(int bus) const = 0;
    // Called once per frame with the time passed; only backends without a real device
    // need it to know which voices have ended.
    virtual void update(double dt) {}
};

}  // namespace engine
