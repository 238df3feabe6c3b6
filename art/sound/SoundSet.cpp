#include "art/sound/SoundSet.h"

#include <algorithm>

#include "art/sound/EffectRecipes.h"
#include "art/sound/MusicRecipes.h"

namespace game {
namespace {

struct Recipe {
    const char* name;
    engine::Sound (*make)();
    bool loop;
};

constexpr Recipe kEffects[] = {
    {"EnterScene", enter_scene_sound, false},
    {"PressButton", press_button_sound, false},
    {"Toast", toast_sound, false},
    {"GetItem", get_item_sound, false},
    {"Mining", mining_sound, false},
    {"CoinDrop", coin_drop_sound, false},
    {"StarDustDrop", star_dust_drop_sound, false},
    {"UpLevel", up_level_sound, false},
    {"UnLockMine", unlock_mine_sound, true},
    {"ExplorePlanet", explore_planet_sound, false},
    {"ExploreThing", explore_thing_sound, false},
    {"InputText", input_text_sound, true},
    {"ClickIntensify", click_intensify_sound, false},
    {"OpenGift", open_gift_sound, true},
    {"GiftGet", gift_get_sound, false},
    {"BattleWin", battle_win_sound, false},
    {"BattleFail", battle_fail_sound, false},
    {"RoleShortAttack", role_short_attack_sound, false},
    {"RoleHighAttack", role_high_attack_sound, false},
    {"EnemyHighAttack", enemy_high_attack_sound, false},
    {"RoleDie", role_die_sound, false},
};

constexpr Recipe kMusic[] = {
    {"MiningBgm", mining_bgm, true},
    {"ExploreBgm", explore_bgm, true},
    {"BattleBgm", battle_bgm, true},
};

const SoundEntry* find_in(const std::vector<SoundEntry>& entries, const std::string& name) {
    auto it = std::find_if(entries.begin(), entries.end(), [&](const SoundEntry& e) { return e.name == name; });
    return it == entries.end() ? nullptr : &*it;
}

}  // namespace

const SoundEntry* SoundSet::find_effect(const std::string& name) const { return find_in(effects, name); }
const SoundEntry* SoundSet::find_music(const std::string& name) const { return find_in(music, name); }

std::vector<std::string> effect_names() {
    std::vector<std::string> names;
    for (const Recipe& r : kEffects) names.emplace_back(r.name);
    return names;
}

std::vector<std::string> music_names() {
    std::vector<std::string> names;
    for (const Recipe& r : kMusic) names.emplace_back(r.name);
    return names;
}

SoundSet make_game_sounds() {
    SoundSet set;
    for (const Recipe& r : kEffects) set.effects.push_back({r.name, r.make(), r.loop});
    for (const Recipe& r : kMusic) set.music.push_back({r.name, r.make(), r.loop});
    return set;
}

}  // namespace game
