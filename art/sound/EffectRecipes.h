#pragma once
#include "engine/audio/Sound.h"

// One recipe per effect name. All but the mining clink open with the 0.4 s lead-in that
// the player skips; "UnLockMine", "InputText" and "OpenGift" are loops that run until the
// caller stops them.
namespace game {

engine::Sound enter_scene_sound();
engine::Sound press_button_sound();
engine::Sound toast_sound();
engine::Sound get_item_sound();
engine::Sound input_text_sound();  // loop

engine::Sound mining_sound();
engine::Sound coin_drop_sound();
engine::Sound star_dust_drop_sound();
engine::Sound up_level_sound();
engine::Sound unlock_mine_sound();  // loop
engine::Sound click_intensify_sound();

engine::Sound explore_planet_sound();
engine::Sound explore_thing_sound();

engine::Sound open_gift_sound();  // loop
engine::Sound gift_get_sound();

engine::Sound battle_win_sound();
engine::Sound battle_fail_sound();
engine::Sound role_short_attack_sound();
engine::Sound role_high_attack_sound();
engine::Sound enemy_high_attack_sound();
engine::Sound role_die_sound();

}  // namespace game
