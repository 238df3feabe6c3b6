#include "art/ArtSet.h"

#include "art/CurrencyArt.h"
#include "art/PlanetArt.h"
#include "art/OreArt.h"
#include "art/MineArt.h"
#include "art/EventIconArt.h"
#include "art/BuffIconArt.h"
#include "art/BattleArt.h"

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
    return art;
}

}  // namespace game
