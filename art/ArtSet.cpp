/*
 * Fills the six atlases of an ArtSet and looks after their painted pictures later. build_art runs
 * the strip builders of each art family, several of which add to the same atlas. paint_jobs then
 * gathers work for the pictures needed first, and release_idle goes over all the atlases to free
 * memory.
 */
#include "art/ArtSet.h"

#include <algorithm>
#include <array>

#include "art/BackgroundArt.h"
#include "art/BattleArt.h"
#include "art/BuffIconArt.h"
#include "art/CurrencyArt.h"
#include "art/EffectArt.h"
#include "art/EventIconArt.h"
#include "art/MineArt.h"
#include "art/OreArt.h"
#include "art/PlanetArt.h"
#include "art/ShopArt.h"
#include "art/StarMapArt.h"
#include "art/UiArt.h"

namespace game {

ArtSet build_art(const ArtCounts& counts, std::uint64_t seed) {
    ArtSet art;
    add_currency_strips(art.photo_frames);
    add_planet_strips(art.photo_frames, counts, seed);
    add_ore_strips(art.photo_frames, counts);
    add_mine_strips(art.photo_frames, counts);
    add_event_strip(art.photo_frames, counts.event_icons);
    add_buff_strip(art.photo_frames, counts.buff_icons);
    add_battle_strips(art.battle_frames, counts);
    add_gift_strips(art.gift_resource, counts.gift_qualities);
    add_effect_strips(art.effects, seed);
    add_ui_strips(art.ui);
    add_shop_icons(art.ui);
    add_box_effects(art.effects);
    add_star_map_strips(art.ui);
    add_backgrounds(art.backgrounds, counts.background_textures, counts.background_looks, seed);
    add_star_map_backgrounds(art.backgrounds, seed);
    // The main screen's star field is put in front of the names from the counts; paint_jobs picks
    // its backgrounds by this list.
    art.first_backgrounds = {"main"};
    art.first_backgrounds.insert(art.first_backgrounds.end(), counts.first_backgrounds.begin(), counts.first_backgrounds.end());
    return art;
}

namespace {

// release_idle reaches an atlas through this list alone, so one added to ArtSet must be added here
// too, and the array size raised.
std::array<const engine::Atlas*, 6> atlases(const ArtSet& art) {
    return {&art.backgrounds, &art.ui, &art.photo_frames, &art.effects, &art.gift_resource, &art.battle_frames};
}

}  // namespace

std::vector<std::function<void()>> paint_jobs(const ArtSet& art) {
    const auto& first = art.first_backgrounds;
    // Backgrounds are filtered by name because they are large; the three atlases below hand over
    // all their jobs. The filter refers to the list inside art and does not copy it.
    std::vector<std::function<void()>> jobs =
        art.backgrounds.paint_jobs([&first](const std::string& strip) { return std::find(first.begin(), first.end(), strip) != first.end(); });
    for (const engine::Atlas* atlas : {&art.ui, &art.photo_frames, &art.effects}) {
        auto more = atlas->paint_jobs();
        jobs.insert(jobs.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    return jobs;
}

std::size_t release_idle(const ArtSet& art) {
    std::size_t bytes = 0;
    for (const engine::Atlas* atlas : atlases(art)) bytes += atlas->release_idle();
    return bytes;
}

}  // namespace game
