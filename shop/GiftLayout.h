#pragma once
#include <array>

#include "engine/gfx/AnimatedSprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/TextureRect.h"

namespace game {

struct ArtSet;

// Where the sliding parts of the box screen rest and wait.
namespace gift_layout {
constexpr double title_shown_y = 118, title_hidden_y = -130;
constexpr double desc_shown_x = 28, desc_hidden_x = -140;
constexpr double return_shown_x = 28, return_hidden_x = -260;
}  // namespace gift_layout

// The named parts of the box screen.
struct GiftWidgets {
    engine::Control* title = nullptr;
    engine::Button* desc_button = nullptr;     // EnterDescButton
    engine::Button* return_button = nullptr;   // GiftReturn

    engine::TextureRect* light = nullptr;      // Light
    engine::TextureRect* bonus_icon = nullptr;
    engine::ProgressBar* score_bar = nullptr;
    engine::Label* score_text = nullptr;
    engine::RichText* score_tip = nullptr;
    engine::Button* claim = nullptr;           // MaxRewardButton

    engine::TextureRect* box_icon = nullptr;
    engine::TextureRect* box_glow = nullptr;
    engine::RichText* box_name = nullptr;
    engine::AnimatedSprite* box_anima = nullptr;
    engine::Label* box_count = nullptr;
    engine::Label* rate_hint = nullptr;
    engine::Button* left_arrow = nullptr;
    engine::Button* right_arrow = nullptr;
    std::array<engine::Button*, 3> kind_buttons{};       // BoxButton1..3
    std::array<engine::AnimatedSprite*, 3> open_tips{};  // OpenTipAnima1..3
    engine::Button* open = nullptr;                      // OpenButton

    engine::Control* reward = nullptr;         // GiftRewardDiag
    engine::Panel* reward_shadow = nullptr;
    engine::ScrollList* cards = nullptr;       // GridContain
    engine::Button* confirm = nullptr;
    engine::Button* again = nullptr;           // AgainButton
    engine::Label* close_hint = nullptr;
    engine::Button* skip = nullptr;            // QuikeShadow

    engine::Control* desc = nullptr;           // GiftDescDiag
    engine::Panel* desc_shadow = nullptr;
    engine::Button* desc_close = nullptr;      // DescCloseButton
    engine::ScrollList* odds = nullptr;
};

// Builds the screen's parts under `root` (750 x 1334): the reward and description dialogs
// hidden, the title, description and return buttons at their off-screen places.
GiftWidgets build_gift_layout(engine::Control& root, const ArtSet& art);

}  // namespace game
