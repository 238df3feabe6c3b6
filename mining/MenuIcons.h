#pragma once
#include "engine/gfx/Image.h"

namespace game {

// The pictures of the main menu's buttons, drawn once when the menu is made.
struct MenuIcons {
    engine::ImagePtr explore;   // planet under a magnifier
    engine::ImagePtr star_map;  // rocket
    engine::ImagePtr gift;      // crate
    engine::ImagePtr achieve;   // open book
    engine::ImagePtr buff;      // rising arrow over a helix
    engine::ImagePtr shop;      // shopping bag with a coin
    engine::ImagePtr settings;  // gear
    engine::ImagePtr collect;   // magnet pulling coins
    engine::ImagePtr lock;      // padlock for closed planet positions
};

MenuIcons make_menu_icons();

}  // namespace game
