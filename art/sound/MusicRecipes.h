#pragma once
#include "engine/audio/Sound.h"

// The music tracks, each a seamless loop a minute and a half long.
namespace game {

engine::Sound mining_bgm();   // calm
engine::Sound explore_bgm();  // mysterious
engine::Sound battle_bgm();   // driving
// Played with the battle music, in step with it, while a fight is close.
engine::Sound battle_bgm_rise();

}  // namespace game
