#include "art/sound/SoundSet.h"

#include <algorithm>

#include "art/sound/EffectRecipes.h"
#include "art/sound/MusicRecipes.h"

namespace game {
namespace {

// Lengths are the frames each recipe makes; a test holds them to what the recipes make.
const std::vector<SoundRecipe> kRecipes = {
    {"EnterScene", enter_scene_sound, false, 28665, false},
    {"PressButton", press_button_sound, false, 18875, false},
    {"Toast", toast_sound, false, 30429, false},
    {"GetItem", get_item_sound, false, 57330, false},
    {"Mining", mining_sound, false, 7497, false},
    {"CoinDrop", coin_drop_sound, false, 49833, false},
    {"StarDustDrop", star_dust_drop_sound, false, 48731, false},
    {"UpLevel", up_level_sound, false, 87759, false},
    {"UnLockMine", unlock_mine_sound, true, 105840, false},
    {"ExplorePlanet", explore_planet_sound, false, 120393, false},
    {"ExploreThing", explore_thing_sound, false, 110691, false},
    {"InputText", input_text_sound, true, 59976, false},
    {"ClickIntensify", click_intensify_sound, false, 62622, false},
    {"OpenGift", open_gift_sound, true, 70560, false},
    {"GiftGet", gift_get_sound, false, 82467, false},
    {"BattleWin", battle_win_sound, false, 160524, false},
    {"BattleFail", battle_fail_sound, false, 149940, false},
    {"RoleShortAttack", role_short_attack_sound, false, 24476, false},
    {"RoleHighAttack", role_high_attack_sound, false, 23814, false},
    {"EnemyHighAttack", enemy_high_attack_sound, false, 28224, false},
    {"RoleDie", role_die_sound, false, 41454, false},
    {"MiningBgm", mining_bgm, true, 529200, true},
    {"ExploreBgm", explore_bgm, true, 588000, true},
    {"BattleBgm", battle_bgm, true, 604800, true},
};

const SoundEntry* find_in(const std::vector<SoundEntry>& entries, const std::string& name) {
    auto it = std::find_if(entries.begin(), entries.end(), [&](const SoundEntry& e) { return e.name == name; });
    return it == entries.end() ? nullptr : &*it;
}

}  // namespace

const SoundEntry* SoundSet::find_effect(const std::string& name) const { return find_in(effects, name); }
const SoundEntry* SoundSet::find_music(const std::string& name) const { return find_in(music, name); }

const std::vector<SoundRecipe>& sound_recipes() { return kRecipes; }

std::vector<std::string> effect_names() {
    std::vector<std::string> names;
    for (const SoundRecipe& r : kRecipes)
        if (!r.music) names.emplace_back(r.name);
    return names;
}

std::vector<std::string> music_names() {
    std::vector<std::string> names;
    for (const SoundRecipe& r : kRecipes)
        if (r.music) names.emplace_back(r.name);
    return names;
}

SoundSet make_game_sounds() {
    SoundSet set;
    for (const SoundRecipe& r : kRecipes) (r.music ? set.music : set.effects).push_back({r.name, r.make(), r.loop});
    return set;
}

}  // namespace game
