#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "art/ArtCounts.h"
#include "engine/gfx/Atlas.h"

namespace game {

// Every picture of the game, drawn by code. The icon atlases carry the strip names the
// screens look up; `effects` holds the short animations, `ui` panel and button skins, and
// `backgrounds` full-screen pictures at half the 750 x 1334 design size ("main" is the
// star field of the main screen, "galaxy" the turning field of the exploration screen,
// "battle" the invasion field, the rest one per planet `background_texture`). Most strips
// are painted on first use; paint_jobs() lets workers paint ahead what the first screens
// show, and release_idle() lets go of what nobody shows any more.
struct ArtSet {
    engine::Atlas photo_frames{"photo_frames"};
    engine::Atlas battle_frames{"battle_frames"};
    engine::Atlas gift_resource{"gift_resource"};
    engine::Atlas effects{"effects"};
    engine::Atlas ui{"ui"};
    engine::Atlas backgrounds{"backgrounds"};  // one frame per strip
    // Backgrounds the first screens show, painted ahead: the main screen's and the grounds
    // of the planets a new game starts with.
    std::vector<std::string> first_backgrounds;
};

// Same counts and seed, same pixels.
ArtSet build_art(const ArtCounts& counts, std::uint64_t seed);
// Every picture of the login screen and the main scene not yet painted. The other
// screens' pictures are painted when they open.
std::vector<std::function<void()>> paint_jobs(const ArtSet& art);
// Lets go of the painted pictures nobody held or asked for since the previous call (see
// engine::Atlas::release_idle); returns the bytes let go.
std::size_t release_idle(const ArtSet& art);

}  // namespace game
