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
    const double remaining = it->second - offset;
    const VoiceId voice = m_next_voice++;
    // A loop with nothing left after its offset would repeat silence forever: it ends.
    m_voices[voice] = Voice{id, bus, loop && remaining > 0.0, m_time + remaining};
    m_records.push_back({AudioRecord::Kind::start, id, offset, bus, loop, voice, m_time});
    return voice;
}

void NullAudio::stop(VoiceId voice) {
    auto it = m_voices.find(voice);
    if (it == m_voices.end()) return;
    if (sounding(it->second))
        m_records.push_back({AudioRecord::Kind::stop, it->second.name, 0.0, it->second.bus, it->second.loop, voice, m_time});
    m_voices.erase(it);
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
    if (std::isfinite(dt) && dt > 0.0) m_time += dt;
    std::erase_if(m_voices, [this](const auto& entry) { return !sounding(entry.second); });
}

std::size_t NullAudio::playing_count() const {
    return static_cast<std::size_t>(
        std::count_if(m_voices.begin(), m_voices.end(), [this](const auto& e) { return sounding(e.second); }));
}

}  // namespace engine
