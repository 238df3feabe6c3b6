#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/gfx/Sprite.h"

namespace engine {

// Whether a strip starts over at its end or stops on its last frame.
enum class Playback { Once, Loop };

// Plays the named strips of an atlas as animations. A strip of n frames at f frames per
// second lasts n / f seconds; a looping one starts over, a non-looping one stays on its
// last frame and raises `finished` once. "Play it and wait for the end" is
//     sprite->play("box1");
//     co_await next(sprite->finished);
// `finished` is raised from process(), never inside play(), so a wait set up right after
// play() always hears it. A strip the atlas lacks shows nothing and, when not looping,
// finishes on the next frame, so nobody waits forever on a missing picture.
class AnimatedSprite : public Sprite {
public:
    explicit AnimatedSprite(std::string name = {}, const Atlas* atlas = nullptr)
        : Sprite(std::move(name)), m_atlas(atlas) {
        rest(true);
    }
    const char* type_name() const override { return "AnimatedSprite"; }

    // The atlas must outlive the sprite (the game's atlases live for the whole run).
    void set_atlas(const Atlas* atlas) { m_atlas = atlas; }
    const Atlas* atlas() const { return m_atlas; }

    // Frame rate and looping of strips that have no settings of their own.
    double default_fps = 10;
    bool default_loop = true;
    // Own settings for one strip.
    void configure(const std::string& strip, double fps, Playback playback);
    double fps_of(const std::string& strip) const;
    bool loops(const std::string& strip) const;
    double speed_scale = 1;

    // Starts `strip` from its first frame, unless it is already playing (then it goes on).
    void play(const std::string& strip);
    // Starts it over from frame 0 even if it is playing.
    void restart(const std::string& strip);
    // Halts on the current frame; raises nothing.
    void stop();
    bool is_playing() const { return m_playing; }
    const std::string& animation() const { return m_animation; }
    int frame() const { return m_index; }
    int frame_count() const { return static_cast<int>(m_frames.size()); }
    // Jumps to a frame of the current strip (clamped) and restarts its timing.
    void set_frame_index(int index);

    void process(double dt) override;
    void describe(nlohmann::json& out) const override;

    Signal<> finished;
    Signal<int> frame_changed;

private:
    void show_index(int index);
    // A halted sprite rests: the tree walk passes it by until it plays again.
    void set_playing(bool playing);

    const Atlas* m_atlas = nullptr;
    struct Setting {
        double fps;
        bool loop;
    };
    std::map<std::string, Setting> m_settings;
    std::string m_animation;
    std::vector<ImagePtr> m_frames;
    int m_index = 0;
    double m_elapsed = 0;   // time on the current frame
    bool m_playing = false;
    bool m_loop = true;
    double m_fps = 10;
};

}  // namespace engine
