#pragma once
#include "art/InsectArt.h"
#include "engine/gfx/Geometry.h"
#include "engine/gfx/Image.h"

namespace game {

// How one machine kind of the defenders looks, seen from above, front up.
struct MachineLook {
    enum class Frame { Walker, Tripod, Hound, Hover, Robe };
    enum class Weapon { Claw, TwinCannon, LongRifle, Shield, PlasmaOrbs, Staff, Fists };
    engine::Color hull{150, 60, 50}, dark{40, 20, 24}, eye{255, 70, 50};
    engine::Color trim{0, 0, 0, 0};  // plating edges; fully clear for none
    Frame frame = Frame::Walker;
    Weapon weapon = Weapon::Claw;
    double scale = 0.85;  // share of the frame the figure fills
    double bulk = 1.0;    // hull width factor
    bool rust = false;    // patched, scavenged plating
};

// Same poses as the insects: walk phase, strike, death.
engine::Image paint_machine(const MachineLook& look, const InsectPose& pose, int size);

}  // namespace game
