/*
 * Maps each scene to its track and, on a change of scene, starts the new track before it stops the
 * old one.
 */
#include "core/MusicDirector.h"

#include "core/SoundManager.h"

namespace game {

const char* MusicDirector::track_of(MusicScene scene) {
    switch (scene) {
        case MusicScene::Mining: return "MiningBgm";
        case MusicScene::Explore: return "ExploreBgm";
        case MusicScene::Battle: return "BattleBgm";
        case MusicScene::None: break;
    }
    return "";
}

void MusicDirector::enter(MusicScene scene) {
    const MusicScene left = m_scene;
    m_scene = scene;
    // Entering None stops nothing. The next scene then finds None as the scene left and takes the
    // loop below, which stops every track but its own.
    if (scene == MusicScene::None) return;
    m_sound.play_bgm(track_of(scene));
    if (left != MusicScene::None && left != scene) {
        m_sound.stop_bgm(track_of(left));
        return;
    }
    for (MusicScene other : {MusicScene::Mining, MusicScene::Explore, MusicScene::Battle})
        if (other != scene) m_sound.stop_bgm(track_of(other));
}

}  // namespace game
