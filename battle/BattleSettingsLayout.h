#pragma once
#include <array>

#include "battle/RolePortrait.h"
#include "core/AffordHint.h"
#include "engine/gfx/AnimatedSprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/TextureRect.h"

namespace game {

class Ledger;
class Preferences;
struct ArtSet;
struct RunState;

// What the squad setup's layout shows from: its pictures, the grade marks' setting, and the
// balances and income the afford hints read.
struct BattleSettingsLayoutParts {
    const ArtSet& art;
    Preferences& preferences;
    Ledger& ledger;
    const RunState& state;
};

namespace battle_settings_layout {
constexpr engine::Vec2 return_shown{30, 1246}, return_hidden{-260, 1246};
}  // namespace battle_settings_layout

// One of the four squad slots, its parts under the four named rows.
struct SquadSlotWidgets {
    engine::TextureRect* quality = nullptr;
    engine::TextureRect* type = nullptr;
    engine::AnimatedSprite* role = nullptr;
    engine::Button* button = nullptr;
};

// The named parts of the squad setup screen.
struct BattleSettingsWidgets {
    std::array<SquadSlotWidgets, 4> slots{};
    engine::ScrollList* role_list = nullptr;
    engine::Control* list_container = nullptr;
    RolePortrait card;
    engine::Label* role_name = nullptr;
    engine::Label* role_type_name = nullptr;
    engine::Label* quality_name = nullptr;
    engine::RichText* health = nullptr;
    engine::RichText* power = nullptr;
    engine::RichText* move_speed = nullptr;
    engine::RichText* attack_speed = nullptr;
    engine::Label* distance = nullptr;
    engine::RichText* worms = nullptr;
    engine::Control* up_level_desc_bg = nullptr;
    engine::Label* up_level_desc = nullptr;
    engine::Button* up_level = nullptr;
    engine::Label* up_level_text = nullptr;
    engine::TextureRect* frag_icon = nullptr;
    AffordHint* evolve_afford = nullptr;
    engine::Control* evolution_done = nullptr;  // EvolutionDone: in the evolution row's place after the last
    engine::Button* unlock = nullptr;
    AffordHint* unlock_afford = nullptr;
    engine::Control* not_unlock = nullptr;
    engine::Button* go = nullptr;
    engine::Label* go_text = nullptr;
    engine::Label* gas = nullptr;
    std::array<engine::Label*, 5> frags{};
    engine::Button* return_battle = nullptr;
};

// Builds the screen's parts under `root` (750 x 1334); the return control waits off screen.
BattleSettingsWidgets build_battle_settings_layout(engine::Control& root, const BattleSettingsLayoutParts& parts);

}  // namespace game
