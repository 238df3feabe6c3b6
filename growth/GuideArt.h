#pragma once
#include "engine/gfx/Image.h"

namespace game {

// The guide's own pictures, drawn by code like the rest of the game's art.
struct GuideArt {
    engine::ImagePtr seer;    // the hive seer who speaks the lessons, front on
    engine::ImagePtr ring;    // the pointer's target ring
    engine::ImagePtr finger;  // the pointing claw, tip at the top-left corner
};

GuideArt paint_guide_art();

}  // namespace game
