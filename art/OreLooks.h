#pragma once
#include "engine/gfx/Geometry.h"

namespace game {

// How an ore is drawn: a cut gem, a raw lump, sand, flakes, a banded slice, a pearl, a drop
// of resin, a glowing core, a veined stone, scales, a ringed orb.
enum class OreForm { Brilliant, Cluster, Emerald, Pear, Nugget, Kite, Grains, Flakes, Banded, Pearl, Drop, Core, Veined, Rainbow, Scales, Ringed };

struct OreLook {
    OreForm form = OreForm::Brilliant;
    engine::Color main, second;  // body colour; bands, veins, glow or inclusion
    bool metal = false;          // shines like metal rather than glass
};

// The look of ore texture `texture`, after what the ore of that texture is called in the
// default ore table (ochre is a yellow-brown lump, malachite a banded green slice...).
// Textures past that list are cut gems in the colour of their quality.
OreLook ore_look(int texture, int quality);

}  // namespace game
