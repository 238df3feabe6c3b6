/*
 * Stores sounds as mono clips and renders the active voices on request. A voice enters the list
 * through start() or start_alongside(), may have its gain target changed by glide(), and is moved
 * on frame by frame in mix() until advance() reports its end. One mutex guards clips, voices and
 * bus gains; each public method takes it for itself, so none may call another while holding it.
 */
#include "engine/audio/MusicStream.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Pcm16.h"

namespace engine {

bool MusicStream::add(const std::string& id, const Sound& sound) {
    if (id.empty() || sound.empty()) return false;
    auto clip = std::make_shared<Clip>();
    clip->rate = sound.sample_rate();
    clip->samples.reserve(sound.frame_count());
    const int channels = sound.channels();
    for (std::size_t f = 0; f < sound.frame_count(); ++f) {
        float sum = 0.0f;
        for (int c = 0; c < channels; ++c) sum += sound.samples()[f * channels + c];
        clip->samples.push_back(pcm16(sum / static_cast<float>(channels)));
    }
    // Called before the lock below, since stop_all() takes the same non-recursive mutex.
    stop_all(id);
    std::lock_guard lock(m_mutex);
    m_clips[id] = std::move(clip);
    return true;
}

void MusicStream::remove(const std::string& id) {
    stop_all(id);
    std::lock_guard lock(m_mutex);
    m_clips.erase(id);
}

bool MusicStream::has(const std::string& id) const {
    std::lock_guard lock(m_mutex);
    return m_clips.count(id) > 0;
}

bool MusicStream::start(VoiceId voice, const std::string& id, int bus, double offset_seconds, bool loop, double gain) {
    std::lock_guard lock(m_mutex);
    auto it = m_clips.find(id);
    if (it == m_clips.end() || bus < 0 || bus >= AudioBackend::kBusCount) return false;
    const double frames = static_cast<double>(it->second->samples.size());
    // Offset in the clip's own frames: 2 s at 22050 Hz is 44100. A non-finite offset starts at the
    // beginning, and one at or past the end is refused below, even for a loop.
    const double pos = std::isfinite(offset_seconds) ? std::clamp(offset_seconds * it->second->rate, 0.0, frames) : 0.0;
    if (pos >= frames) return false;
    m_voices.push_back({voice, id, it->second, bus, loop, pos, gain, gain, 0.0});
    return true;
}

bool MusicStream::start_alongside(VoiceId voice, const std::string& id, VoiceId leader, double gain) {
    std::lock_guard lock(m_mutex);
    auto it = m_clips.find(id);
    const Voice* lead = find(leader);
    if (it == m_clips.end() || !lead) return false;
    // Goes through seconds because the two clips may differ in rate: with the leader at 10 s, a 4
    // s clip starts 2 s in.
    const double seconds = lead->pos / lead->clip->rate;
    const double frames = static_cast<double>(it->second->samples.size());
    const double pos = std::fmod(seconds * it->second->rate, frames);
    m_voices.push_back({voice, id, it->second, lead->bus, true, pos, gain, gain, 0.0});
    return true;
}

void MusicStream::glide(VoiceId voice, double gain, double seconds, bool then_stop) {
    std::lock_guard lock(m_mutex);
    Voice* v = find(voice);
    if (!v || !std::isfinite(gain)) return;
    v->target = std::max(0.0, gain);
    // From gain 1 to 0.25 in 3 s is 0.25 a second. With no duration, the huge rate covers the
    // distance in a single output frame.
    v->per_second = seconds > 0.0 ? std::fabs(v->target - v->gain) / seconds : 1e9;
    v->stop_at_target = then_stop;
}

void MusicStream::stop(VoiceId voice) {
    std::lock_guard lock(m_mutex);
    std::erase_if(m_voices, [voice](const Voice& v) { return v.id == voice; });
}

void MusicStream::stop_all(const std::string& id) {
    std::lock_guard lock(m_mutex);
    std::erase_if(m_voices, [&](const Voice& v) { return v.name == id; });
}

bool MusicStream::playing(VoiceId voice) const {
    std::lock_guard lock(m_mutex);
    return find(voice) != nullptr;
}

void MusicStream::set_bus_gain(int bus, double gain) {
    std::lock_guard lock(m_mutex);
    if (bus >= 0 && bus < AudioBackend::kBusCount && std::isfinite(gain)) m_bus_gain[static_cast<std::size_t>(bus)] = gain;
}

// The caller must hold the mutex; the pointer is good only until m_voices next changes.
MusicStream::Voice* MusicStream::find(VoiceId voice) {
    auto it = std::find_if(m_voices.begin(), m_voices.end(), [voice](const Voice& v) { return v.id == voice; });
    return it == m_voices.end() ? nullptr : &*it;
}

const MusicStream::Voice* MusicStream::find(VoiceId voice) const { return const_cast<MusicStream*>(this)->find(voice); }

bool MusicStream::advance(Voice& v, double step, double glide_step) {
    if (v.gain != v.target) {
        // Clamping at the target makes the equality test below exact, so a stopping voice ends on
        // the very frame it arrives.
        v.gain = v.gain < v.target ? std::min(v.target, v.gain + glide_step) : std::max(v.target, v.gain - glide_step);
        if (v.gain == v.target && v.stop_at_target) return false;
    }
    v.pos += step;
    const double frames = static_cast<double>(v.clip->samples.size());
    if (v.pos < frames) return true;
    if (!v.loop) return false;
    // Keeps the overshoot, so a loop stays in time when its end falls between two steps.
    v.pos = std::fmod(v.pos, frames);
    return true;
}

void MusicStream::mix(std::int16_t* out, int frames, int rate, int channels) {
    std::vector<float>& sum = m_sum;
    sum.assign(static_cast<std::size_t>(frames), 0.0f);
    {
        std::lock_guard lock(m_mutex);
        for (Voice& v : m_voices) {
            const auto& s = v.clip->samples;
            // A 22050 Hz clip on a 44100 Hz device moves half a clip frame per output frame.
            const double step = static_cast<double>(v.clip->rate) / rate;
            const double glide_step = v.per_second / rate;
            // A voice on the master bus takes the master gain once, not twice.
            const double bus = m_bus_gain[AudioBackend::kMasterBus] * (v.bus == AudioBackend::kMasterBus ? 1.0 : m_bus_gain[static_cast<std::size_t>(v.bus)]);
            for (int f = 0; f < frames; ++f) {
                // Linear between the clip's samples; the next one wraps for a loop.
                const auto i = static_cast<std::size_t>(v.pos);
                const double frac = v.pos - static_cast<double>(i);
                const std::size_t j = i + 1 < s.size() ? i + 1 : (v.loop ? 0 : i);
                const double sample = (s[i] * (1.0 - frac) + s[j] * frac) / 32768.0;
                sum[static_cast<std::size_t>(f)] += static_cast<float>(sample * v.gain * bus);
                if (!advance(v, step, glide_step)) {
                    // Only marks the voice as ended; erasing it here would disturb the loop over
                    // m_voices.
                    v.clip = nullptr;
                    break;
                }
            }
        }
        std::erase_if(m_voices, [](const Voice& v) { return v.clip == nullptr; });
    }
    for (int f = 0; f < frames; ++f) {
        // One conversion per frame, outside the lock, so the other thread does not wait for it.
        const std::int16_t value = pcm16(sum[static_cast<std::size_t>(f)]);
        for (int c = 0; c < channels; ++c) out[f * channels + c] = value;
    }
}

}  // namespace engine
