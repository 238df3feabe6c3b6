#pragma once
#include <array>

#include "battle/BattleParts.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextureRect.h"

namespace engine {
class AnimatedSprite;
class Timer;
}

namespace game {

struct BattleEvents;
class BattleField;
class SquadSlot;

// Where the battle screen's moving parts rest and wait, in the 750 x 1334 design space.
namespace battle_layout {
constexpr engine::Vec2 preparation_view{375, 666};
constexpr engine::Vec2 battle_view{375, 564};
constexpr engine::Vec2 desc_shown{50, 200};
constexpr engine::Vec2 desc_hidden{50, -900};
constexpr engine::Vec2 desc_size{650, 800};
constexpr engine::Vec2 settings_shown{30, 1040};
constexpr engine::Vec2 settings_hidden{-260, 1040};
constexpr engine::Vec2 return_shown{500, 1040};
constexpr engine::Vec2 return_hidden{790, 1040};
constexpr engine::Vec2 card_size{610, 620};
constexpr engine::Vec2 card_shown{70, 330};
constexpr engine::Vec2 card_hidden{70, 1400};
constexpr double review_top = 140, review_step = 90;
// The loot: three wells under the enemy rows, centred side by side.
constexpr double gift_well_w = 182, gift_well_h = 130, gift_well_gap = 22;
constexpr double slide_seconds = 0.2;
constexpr double camera_seconds = 0.4;
}  // namespace battle_layout

// The named parts of the battle screen.
struct BattleWidgets {
    engine::Camera* camera = nullptr;          // BattlefCamera
    BattleField* field = nullptr;
    std::array<SquadSlot*, 4> slots{};
    engine::Node* enemy_timer_group = nullptr;  // EnemyTimer
    std::array<engine::Timer*, 4> enemy_timers{};

    engine::Panel* desc = nullptr;             // BattleDesc
    engine::Label* battle_name = nullptr;
    std::array<engine::Control*, 4> enemy_reviews{};
    std::array<engine::TextureRect*, 4> enemy_types{};
    std::array<engine::TextureRect*, 4> enemy_photos{};
    std::array<engine::Label*, 4> enemy_descs{};
    engine::Control* gift_row = nullptr;       // GiftRow: the loot's title and wells
    std::array<engine::Panel*, 3> gift_wells{};
    std::array<engine::TextureRect*, 3> gift_types{};
    std::array<engine::Label*, 3> gift_descs{};  // the prize's name
    std::array<engine::Label*, 3> gift_nums{};   // "x" and its amount
    engine::Button* start = nullptr;
    engine::Label* over_tip = nullptr;

    engine::ProgressBar* base_bar = nullptr;   // BaseFloodBar
    engine::Label* left_enemies = nullptr;     // LeftEnemyNum
    engine::Button* revoke = nullptr;
    engine::Button* settings = nullptr;        // BattleSettingButton
    engine::Button* return_sign = nullptr;     // ReturnSignButton
    engine::Control* select_tip = nullptr;     // SelectTip
    engine::AnimatedSprite* select_tip_anima = nullptr;

    engine::Panel* reward_dialog = nullptr;    // RewardDialog
    std::array<engine::TextureRect*, 3> reward_icons{};
    std::array<engine::Label*, 3> reward_nums{};
    std::array<engine::Label*, 3> reward_names{};
    engine::Label* win_reason = nullptr;  // why the battle was won
    engine::Button* single_reward = nullptr;
    engine::Button* double_reward = nullptr;

    engine::Panel* fail_dialog = nullptr;      // FailDialog
    engine::Button* next_battle = nullptr;
    engine::Button* double_worm = nullptr;
    engine::Label* worm_note = nullptr;
    engine::Label* fail_hint = nullptr;  // what would help next time
    engine::Button* speed = nullptr;     // SpeedButton: the fight at 1x or 2x
};

// Builds the screen's parts under `root`: the field under its camera, the gauges, the
// squad slots, the preparation card and both end cards (hidden, out of view).
// What the speed control reads at normal and at double speed.
std::string speed_text(bool fast);

// Stands the loot under the last of `enemy_rows` rows, its shown wells centred, the start
// button under them and the panel as tall as what it holds, so no empty band is left.
void place_preparation(BattleWidgets& w, std::size_t enemy_rows);
BattleWidgets build_battle_layout(engine::Control& root, const BattleParts& parts, BattleEvents& events);

}  // namespace game
