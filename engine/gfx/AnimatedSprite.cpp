/*
 * Steps a sprite through the pictures of a strip as time passes. Starting a strip copies its
 * pictures and settings out of the atlas and the settings map, and process() then turns elapsed
 * time into an index that show_index() puts on screen. Being halted and resting go together, so
 * both change in set_playing().
 */
#include "engine/gfx/AnimatedSprite.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

void AnimatedSprite::configure(const std::string& strip, double fps, Playback playback) {
    const bool loop = playback == Playback::Loop;
    m_settings[strip] = {fps, loop};
    // The current strip runs on copies of its settings, so they are updated here to take effect at
    // once.
    if (strip == m_animation) {
        m_fps = fps;
        m_loop = loop;
    }
}

double AnimatedSprite::fps_of(const std::string& strip) const {
    auto it = m_settings.find(strip);
    return it == m_settings.end() ? default_fps : it->second.fps;
}

bool AnimatedSprite::loops(const std::string& strip) const {
    auto it = m_settings.find(strip);
    return it == m_settings.end() ? default_loop : it->second.loop;
}

void AnimatedSprite::play(const std::string& strip) {
    if (m_playing && strip == m_animation) return;
    restart(strip);
}

void AnimatedSprite::restart(const std::string& strip) {
    m_animation = strip;
    // Holding the pictures keeps Atlas::release_idle() from letting them go while this strip is
    // current. Fetching them also paints, on this thread, those not painted yet.
    m_frames.clear();
    if (m_atlas) {
        const int n = m_atlas->frame_count(strip);
        for (int i = 0; i < n; ++i) m_frames.push_back(m_atlas->frame(strip, i));
    }
    m_fps = fps_of(strip);
    m_loop = loops(strip);
    m_elapsed = 0;
    set_playing(true);
    show_index(0);
}

void AnimatedSprite::stop() { set_playing(false); }

void AnimatedSprite::set_playing(bool playing) {
    m_playing = playing;
    rest(!playing);
}

void AnimatedSprite::set_frame_index(int index) {
    m_elapsed = 0;
    show_index(m_frames.empty() ? 0 : std::clamp(index, 0, frame_count() - 1));
}

void AnimatedSprite::show_index(int index) {
    const bool changed = index != m_index;
    m_index = index;
    ImagePtr img = index >= 0 && index < frame_count() ? m_frames[static_cast<std::size_t>(index)] : nullptr;
    show(img, m_animation, img ? index : -1);
    if (changed) frame_changed.emit(index);
}

// At 10 fps a dt of 0.25 from frame 0 moves two pictures on and keeps 0.05 s for the next call;
// frame_changed is raised once, with 2. A non-looping strip ends when its last frame has had its
// full time, so 3 frames end at 0.3 s.
void AnimatedSprite::process(double dt) {
    if (!m_playing) return;
    if (m_frames.empty()) {
        if (!m_loop) {
            set_playing(false);
            finished.emit();
        }
        return;
    }
    const double rate = m_fps * speed_scale;
    // Written this way round so that a NaN rate halts the clock just as zero or a negative one
    // does.
    if (!(rate > 0)) return;
    const double per_frame = 1.0 / rate;
    m_elapsed += dt;
    int index = m_index;
    bool ended = false;
    // Tolerance so that n frames of exactly 1/fps advance exactly n pictures.
    while (m_elapsed + 1e-9 >= per_frame) {
        m_elapsed -= per_frame;
        if (index + 1 < frame_count()) {
            ++index;
        } else if (m_loop) {
            index = 0;
        } else {
            m_elapsed = 0;
            set_playing(false);
            ended = true;
            break;
        }
    }
    // A frame_changed handler may destroy this sprite, so its life is noted first and checked
    // before `finished` is touched.
    Life alive = life();
    if (index != m_index) show_index(index);
    if (ended && !alive.expired()) finished.emit();
}

void AnimatedSprite::describe(nlohmann::json& out) const {
    Sprite::describe(out);
    out["animation"] = m_animation;
    out["frame"] = m_index;
    out["frames"] = frame_count();
    out["playing"] = m_playing;
}

}  // namespace engine
