#pragma once
#include "engine/audio/Sound.h"

// The three music tracks, each a short seamless loop.
namespace game {

engine::Sound mining_bgm();   // calm
engine::Sound explore_bgm();  // mysterious
engine::Sound battle_bgm();   // driving

}  // namespace game
