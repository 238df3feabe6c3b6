/*
 * Holds the table of every sound and answers all lookups from it. make_game_sounds walks the table
 * once, levels each recipe through make_sound and files the result under effects, music or layers
 * by its kind. Names are the keys throughout and match exactly, case included, so a renamed row
 * must be renamed wherever it is looked up. A recipe change that alters a sound's length needs the
 * row's frame count changed as well.
 */
#include "art/sound/SoundSet.h"

#include <algorithm>

#include "art/sound/Composition.h"
#include "art/sound/EffectRecipes.h"
#include "art/sound/MusicRecipes.h"
#include "art/sound/SoundLevels.h"

namespace game {
namespace {

using K = SoundKind;
using recipe::kMusicRate;

// Lengths are the frames each recipe makes; a test holds them to what the recipes make.
const std::vector<SoundRecipe> kRecipes = {
    {"EnterScene", enter_scene_sound, false, 28665, K::ui},
    {"PressButton", press_button_sound, false, 18875, K::ui},
    {"Toast", toast_sound, false, 30429, K::ui},
    {"GetItem", get_item_sound, false, 57330, K::feedback},
    {"Mining", mining_sound, false, 7497, K::feedback},
    {"CoinDrop", coin_drop_sound, false, 49833, K::feedback},
    {"StarDustDrop", star_dust_drop_sound, false, 48731, K::feedback},
    {"UpLevel", up_level_sound, false, 87759, K::moment},
    {"UnLockMine", unlock_mine_sound, true, 105840, K::ambience},
    {"ExplorePlanet", explore_planet_sound, false, 120393, K::moment},
    {"ExploreThing", explore_thing_sound, false, 110691, K::moment},
    {"InputText", input_text_sound, true, 59976, K::ui},
    {"ClickIntensify", click_intensify_sound, false, 62622, K::feedback},
    {"OpenGift", open_gift_sound, true, 70560, K::ambience},
    {"GiftGet", gift_get_sound, false, 82467, K::moment},
    {"BattleWin", battle_win_sound, false, 160524, K::moment},
    {"BattleFail", battle_fail_sound, false, 149940, K::moment},
    {"RoleShortAttack", role_short_attack_sound, false, 24476, K::feedback},
    {"RoleHighAttack", role_high_attack_sound, false, 23814, K::feedback},
    {"EnemyHighAttack", enemy_high_attack_sound, false, 28224, K::feedback},
    {"RoleDie", role_die_sound, false, 41454, K::feedback},
    {"MiningBgm", mining_bgm, true, 2116800, K::music, kMusicRate},
    {"ExploreBgm", explore_bgm, true, 2058000, K::music, kMusicRate},
    {"BattleBgm", battle_bgm, true, 2116800, K::music, kMusicRate},
    {"BattleBgmRise", battle_bgm_rise, true, 2116800, K::music_layer, kMusicRate, "BattleBgm"},
};

// The result points into the vector, so it holds only while that set lives and its list is not
// changed; an unknown name gives null.
const SoundEntry* find_in(const std::vector<SoundEntry>& entries, const std::string& name) {
    auto it = std::find_if(entries.begin(), entries.end(), [&](const SoundEntry& e) { return e.name == name; });
    return it == entries.end() ? nullptr : &*it;
}

}  // namespace

const SoundEntry* SoundSet::find_effect(const std::string& name) const { return find_in(effects, name); }
// Each lookup searches its own list, so "BattleBgmRise" is null here and is found by find_layer.
const SoundEntry* SoundSet::find_music(const std::string& name) const { return find_in(music, name); }
const SoundEntry* SoundSet::find_layer(const std::string& name) const { return find_in(layers, name); }

// The table is built during static initialisation, so code that runs before main in another source
// file must not count on it being filled.
const std::vector<SoundRecipe>& sound_recipes() { return kRecipes; }

const SoundRecipe* find_recipe(const std::string& name) {
    // The std::string on the right makes this compare text, not pointers. The result points into
    // the constant table and stays valid while the program runs.
    auto it = std::find_if(kRecipes.begin(), kRecipes.end(), [&](const SoundRecipe& r) { return r.name == name; });
    return it == kRecipes.end() ? nullptr : &*it;
}

// Layers count as music here, so they are left out along with the tracks.
std::vector<std::string> effect_names() {
    std::vector<std::string> names;
    for (const SoundRecipe& r : kRecipes)
        if (!r.music()) names.emplace_back(r.name);
    return names;
}

std::vector<std::string> music_names() {
    std::vector<std::string> names;
    for (const SoundRecipe& r : kRecipes)
        if (r.kind == SoundKind::music) names.emplace_back(r.name);
    return names;
}

SoundSet make_game_sounds() {
    SoundSet set;
    for (const SoundRecipe& r : kRecipes) {
        // The reference picks the destination list, and anything that is neither a track nor a
        // layer is an effect. Table order is kept within each list.
        auto& group = r.kind == SoundKind::music ? set.music : r.kind == SoundKind::music_layer ? set.layers : set.effects;
        // The entry does not carry `layer_of`; to learn which track a layer belongs to, look up
        // its recipe.
        group.push_back({r.name, make_sound(r), r.loop});
    }
    return set;
}

}  // namespace game
