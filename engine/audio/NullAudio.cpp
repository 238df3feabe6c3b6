/*
 * Simulates playback with a clock instead of a device. play() turns a registered length into an
 * end time, update() moves the clock and drops voices whose end has passed, and starts, stops and
 * glides are appended to a log. Refused requests leave no record there. fade_in() and
 * play_alongside() build on play() and then correct the record it has just added.
 */
#include "engine/audio/NullAudio.h"

#include "engine/audio/Decibel.h"

#include <algorithm>
#include <cmath>

namespace engine {

NullAudio::NullAudio() { m_bus_db.fill(0.0); }

bool NullAudio::register_sound(const std::string& id, const Sound& sound) {
    return register_length(id, sound.duration());
}

bool NullAudio::register_length(const std::string& id, double seconds) {
    if (id.empty()) return false;
    // Voices already playing keep the end time worked out when they started.
    m_durations[id] = seconds;
    return true;
}

bool NullAudio::has_sound(const std::string& id) const { return m_durations.count(id) > 0; }

double NullAudio::sound_duration(const std::string& id) const {
    auto it = m_durations.find(id);
    return it == m_durations.end() ? 0.0 : it->second;
}

VoiceId NullAudio::play(const std::string& id, int bus, double offset_seconds, bool loop) {
    auto it = m_durations.find(id);
    if (it == m_durations.end() || bus < 0 || bus >= kBusCount) return kNoVoice;
    const double offset = std::isfinite(offset_seconds) ? std::clamp(offset_seconds, 0.0, it->second) : 0.0;
    // A 5 s sound played from 2 s at time 10 has 3 s left: it ends at 13 and counts as started at
    // 8.
    const double remaining = it->second - offset;
    const VoiceId voice = m_next_voice++;
    // A loop with nothing left after its offset would repeat silence forever: it ends.
    m_voices[voice] = Voice{id, bus, loop && remaining > 0.0, m_time + remaining, m_time - offset};
    m_records.push_back({AudioRecord::Kind::start, id, offset, bus, loop, voice, m_time});
    return voice;
}

void NullAudio::stop(VoiceId voice) {
    auto it = m_voices.find(voice);
    if (it == m_voices.end()) return;
    // An ended voice stays in the map until update() or a stop removes it, hence the test.
    if (sounding(it->second))
        m_records.push_back({AudioRecord::Kind::stop, it->second.name, 0.0, it->second.bus, it->second.loop, voice, m_time});
    m_voices.erase(it);
}

void NullAudio::glide(VoiceId voice, double gain, double seconds, bool then_stop) {
    auto it = m_voices.find(voice);
    if (it == m_voices.end() || !sounding(it->second)) return;
    Voice& v = it->second;
    const double span = std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
    // Read before the fields below change, because it is worked out from the previous glide: a
    // rise from 0 to 1 over 4 s, interrupted after 1 s, goes on from 0.25.
    v.glide_from = voice_gain(voice);
    v.glide_start = m_time;
    v.glide_seconds = span;
    v.gain = std::max(0.0, gain);
    // A glide that stops is the stop the game asked for, heard out over the glide.
    const auto kind = then_stop ? AudioRecord::Kind::stop : AudioRecord::Kind::glide;
    m_records.push_back({kind, v.name, 0.0, v.bus, v.loop, voice, m_time, v.gain, span});
    if (then_stop) {
        // A looping voice ignores ends_at, so it has to stop looping in order to end.
        v.loop = false;
        v.ends_at = m_time + span;
    }
}

double NullAudio::voice_gain(VoiceId voice) const {
    auto it = m_voices.find(voice);
    if (it == m_voices.end() || !sounding(it->second)) return 0.0;
    const Voice& v = it->second;
    if (v.glide_seconds <= 0.0 || m_time >= v.glide_start + v.glide_seconds) return v.gain;
    const double t = (m_time - v.glide_start) / v.glide_seconds;
    return v.glide_from + (v.gain - v.glide_from) * t;
}

VoiceId NullAudio::play_alongside(const std::string& id, VoiceId leader, double gain) {
    auto lead = m_voices.find(leader);
    const double length = sound_duration(id);
    // A length of 0 also covers an unknown id, and refusing it keeps a zero divisor out of fmod.
    if (lead == m_voices.end() || !sounding(lead->second) || length <= 0.0) return kNoVoice;
    // With the leader counted as started at 8 and the clock at 18, a 4 s sound begins 2 s in.
    const double offset = std::fmod(m_time - lead->second.started_at, length);
    const VoiceId voice = play(id, lead->second.bus, offset, true);
    Voice& v = m_voices[voice];
    v.gain = v.glide_from = gain;
    m_records.back().gain = gain;
    return voice;
}

VoiceId NullAudio::fade_in(const std::string& id, int bus, bool loop, double seconds) {
    const VoiceId voice = play(id, bus, 0.0, loop);
    if (voice == kNoVoice) return voice;
    // Must come before glide(), which takes the present gain as its starting point.
    m_voices[voice].gain = m_voices[voice].glide_from = 0.0;
    m_records.back().gain = 0.0;
    glide(voice, 1.0, seconds, false);
    return voice;
}

bool NullAudio::is_playing(VoiceId voice) const {
    auto it = m_voices.find(voice);
    return it != m_voices.end() && sounding(it->second);
}

void NullAudio::set_bus_volume_db(int bus, double db) {
    if (bus < 0 || bus >= kBusCount || std::isnan(db)) return;
    m_bus_db[bus] = db;
}

double NullAudio::bus_volume_db(int bus) const {
    if (bus < 0 || bus >= kBusCount) return kSilentDb;
    return m_bus_db[bus];
}

void NullAudio::update(double dt) {
    // Zero, negative and non-finite steps leave the clock alone, so time never runs backwards.
    if (std::isfinite(dt) && dt > 0.0) m_time += dt;
    std::erase_if(m_voices, [this](const auto& entry) { return !sounding(entry.second); });
}

std::size_t NullAudio::playing_count() const {
    return static_cast<std::size_t>(
        std::count_if(m_voices.begin(), m_voices.end(), [this](const auto& e) { return sounding(e.second); }));
}

}  // namespace engine
