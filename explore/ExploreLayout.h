#pragma once
#include <array>

#include "engine/gfx/AnimatedSprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextureRect.h"

namespace game {

class Ledger;
class SoundManager;
class Tables;
struct ArtSet;
class ReplacePicker;
class ReplaceWarning;

// Where the sliding parts of the exploration screen rest and where they wait off screen.
namespace explore_layout {
constexpr engine::Vec2 content_size{690, 1000};
constexpr double content_shown_y = 190;
constexpr double content_hidden_y = 1400;
constexpr double close_shown_y = 160;
constexpr double close_hidden_y = 1370;
constexpr engine::Vec2 dock_shown{0, 860};
constexpr engine::Vec2 dock_hidden{0, 1400};
constexpr engine::Vec2 return_shown{30, 1220};
constexpr engine::Vec2 return_hidden{-260, 1220};
// The part of the star field where the roll animation may appear (its centre).
constexpr engine::Vec2 roll_area_min{230, 420};
constexpr engine::Vec2 roll_area_max{520, 760};
// Where the shared name and description lines stand for a planet and for an event.
constexpr double planet_name_y = 448, planet_desc_y = 516;
constexpr double event_name_y = 318, event_desc_y = 388;
}  // namespace explore_layout

// The named parts of the exploration screen.
struct ExploreWidgets {
    engine::TextureRect* galaxy = nullptr;
    engine::Control* dock = nullptr;  // holds ExploreButton and its glow
    engine::Button* explore = nullptr;
    engine::Button* return_mine = nullptr;
    engine::Label* interval = nullptr;
    engine::AnimatedSprite* animation = nullptr;

    engine::Control* result = nullptr;
    engine::Panel* backdrop = nullptr;
    engine::Panel* content = nullptr;
    engine::Button* close = nullptr;
    engine::Label* title = nullptr;
    engine::Label* name = nullptr;
    engine::RichText* desc = nullptr;
    engine::Button* renew = nullptr;

    engine::Control* planet_section = nullptr;
    engine::TextureRect* photo = nullptr;
    engine::RichText* ore_type = nullptr;
    engine::Button* insight = nullptr;
    engine::TextureRect* mini_planet = nullptr;
    engine::TextureRect* planet_level = nullptr;
    engine::Button* take = nullptr;
    engine::Control* take_cost = nullptr;
    engine::Label* gas_hint = nullptr;  // where gas comes from, while there is too little
    engine::Button* replace = nullptr;
    engine::TextureRect* min_planet_icon = nullptr;
    ReplacePicker* picker = nullptr;
    ReplaceWarning* warning = nullptr;  // what giving up a planet with built mines loses

    engine::Control* event_section = nullptr;
    engine::TextureRect* thing_icon = nullptr;
    std::array<engine::Button*, 3> choices{};
};

// Builds the screen's parts under `root` (750 x 1334), the result hidden, the explore and
// return buttons at their off-screen places.
// The parts the replacement picker and warning show from.
struct ExploreLayoutParts {
    Tables& tables;
    Ledger& ledger;
    const ArtSet& art;
    SoundManager& sound;
};
ExploreWidgets build_explore_layout(engine::Control& root, const ExploreLayoutParts& parts);

// Centres the planet's buttons as a row (the replace button only where it is shown) and the
// price under the take button, or, with the gas hint, price and hint as one centred line.
void place_planet_actions(ExploreWidgets& w);

}  // namespace game
