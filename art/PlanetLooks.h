#pragma once
#include "engine/gfx/Geometry.h"

namespace game {

// The surface patterns a planet can have.
enum class PlanetKind { Gas, Rock, Ocean, Ice, Lava, Toxic };

// How one planet looks, as a sphere and as the ground under its mines.
struct PlanetLook {
    PlanetKind kind = PlanetKind::Rock;
    engine::Color low, high, accent;  // the surface's two tones and its third (sea, cracks, glow)
    engine::Color air;                // the atmosphere's rim light
    bool ringed = false;
    bool rift = false;     // a dark chasm across the face
    bool rainbow = false;  // bands in every colour
    double glow = 0;       // the surface's own light, 0..1
    double clouds = 1;     // how much of a sea world's sky is cloud
};

// The look of planet texture `texture`, after the description of the planet of that texture
// in the default planet table (the ash world grey, the tundra's moss dark green, the rust
// rock russet...). Textures past that list get a pattern and a tint from the texture number
// and the grade.
PlanetLook planet_look(int texture, int grade);

}  // namespace game
