#pragma once
#include "engine/gfx/Geometry.h"
#include "engine/gfx/Image.h"

namespace game {

// How one insect kind looks.
struct InsectLook {
    engine::Color shell{90, 200, 120}, belly{30, 70, 50}, glow{120, 255, 200};
    double mandibles = 0.5;  // 0 none .. 1 huge pincers (melee)
    double sac = 0.0;        // glowing abdomen sac (ranged)
    double spikes = 0.0;     // back spikes (hostile kinds)
    double wings = 0.0;
    double bulk = 1.0;       // body width factor
    double legs = 1.0;       // leg length factor
};

// One pose: walk `phase` 0..1 cycles the legs; `strike` 0..1 lunges and snaps;
// `dead` 0..1 curls the legs and fades. Drawn top-down, head up.
struct InsectPose {
    double phase = 0, strike = 0, dead = 0;
};

engine::Image paint_insect(const InsectLook& look, const InsectPose& pose, int size);

}  // namespace game
