#pragma once
#include <array>

#include "engine/gfx/AnimatedSprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

namespace game {

struct ArtSet;
class SignPage;
struct Campaign;

// Where the moving parts of the star map rest and wait.
namespace star_map_layout {
constexpr double page_top = 210;
// The three page slots, as x of a page inside SignGroup.
constexpr double slot_centre = 0, slot_left = -750, slot_right = 750;
constexpr engine::Vec2 star_button{104, 104};
constexpr engine::Vec2 invade_shown{155, 1040}, invade_hidden{155, 1400};
constexpr engine::Vec2 return_shown{30, 1240}, return_hidden{-260, 1240};
// The marker stands this far right of and above the current battle's button corner.
constexpr engine::Vec2 mark_offset{15, -20};
// The reward card's corner sits this far from the pressed star's lower right corner, on
// the star's faint halo.
constexpr engine::Vec2 card_offset{-30, -30};
constexpr engine::Vec2 card_size{330, 200};
}  // namespace star_map_layout

// The named parts of the star map.
struct StarMapWidgets {
    engine::TextureRect* bg = nullptr;
    engine::TextureRect* guide = nullptr;
    engine::Label* sign_name = nullptr;
    engine::Control* sign_group = nullptr;
    std::array<SignPage*, 12> pages{};
    engine::Button* left = nullptr;
    engine::Button* right = nullptr;
    engine::Panel* reward_card = nullptr;
    engine::Label* card_name = nullptr;
    std::array<engine::TextureRect*, 3> reward_icons{};
    std::array<engine::Label*, 3> reward_nums{};
    engine::AnimatedSprite* float_mark = nullptr;
    engine::Button* renew = nullptr;
    engine::Control* invade_panel = nullptr;
    engine::Button* invade = nullptr;
    engine::Button* return_mine = nullptr;
    engine::Control* over_tip = nullptr;
};

// Builds the star map under `root` (750 x 1334): twelve pages with one button per playable
// battle of `campaign`, the card and marker hidden, the invade and return controls off screen.
StarMapWidgets build_star_map_layout(engine::Control& root, const ArtSet& art, const Campaign& campaign);

}  // namespace game
