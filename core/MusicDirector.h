#pragma once

namespace game {

class SoundManager;

// The scenes that have music of their own.
enum class MusicScene { None, Mining, Explore, Battle };

// The one place that switches the music between scenes. Entering a scene starts its track
// from the top and stops the track of the scene left; with no scene left (the game's start)
// or the same one entered again (a fresh main scene), every other track stops.
class MusicDirector {
public:
    explicit MusicDirector(SoundManager& sound) : m_sound(sound) {}
    MusicDirector(const MusicDirector&) = delete;
    MusicDirector& operator=(const MusicDirector&) = delete;

    void enter(MusicScene scene);
    MusicScene scene() const { return m_scene; }
    // The track a scene plays ("" for none).
    static const char* track_of(MusicScene scene);

private:
    SoundManager& m_sound;
    MusicScene m_scene = MusicScene::None;
};

}  // namespace game
