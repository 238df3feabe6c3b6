#pragma once
#include "engine/gfx/Geometry.h"
#include "engine/gfx/Image.h"

namespace game {

// How one insect kind looks: a body plan (ant, beetle, mantis, moth, wasp, void beast)
// built from these parts, and the grade's size and ornament.
struct InsectLook {
    engine::Color shell{90, 200, 120}, belly{30, 70, 50}, glow{120, 255, 200};
    engine::Color trim{0, 0, 0, 0};  // ornament edges and crest; fully clear for none
    double scale = 1.0;      // share of the frame the figure fills
    double mandibles = 0.5;  // 0 none .. 1.5 huge pincers
    double sac = 0.0;        // glowing abdomen sac
    double spikes = 0.0;     // spines along the abdomen's sides
    int wings = 0;           // 0 none, 1 clear and veined, 2 broad with eye spots
    double bulk = 1.0;       // body width factor
    double legs = 1.0;       // leg length factor
    double neck = 1.0;       // thorax length factor (a mantis's is long)
    double swell = 1.0;      // abdomen size factor (a spitter's is a swollen bulb)
    bool elytra = false;     // hard wing cases over the abdomen
    bool scythes = false;    // folded blade forelegs
    bool stripes = false;    // banded abdomen ending in a sting
    double horn = 0.0;       // horn on the head
    double markings = 0.0;   // glowing lines on the carapace
    bool crown = false;      // spiked crest on the head
    double aura = 0.0;       // light around the whole figure
    bool tendrils = false;   // writhing tendrils round a maw instead of antennae
    int pods = 0;            // glowing spore pods on the back
};

// One pose: walk `phase` 0..1 cycles the legs; `strike` 0..1 lunges and snaps;
// `dead` 0..1 curls the legs and fades. Drawn top-down, head up.
struct InsectPose {
    double phase = 0, strike = 0, dead = 0;
};

engine::Image paint_insect(const InsectLook& look, const InsectPose& pose, int size);

}  // namespace game
