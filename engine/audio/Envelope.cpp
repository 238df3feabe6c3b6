/*
 * Computes a note's amplitude for a given moment in closed form, keeping no state between calls.
 */
#include "engine/audio/Envelope.h"

#include <algorithm>

namespace engine {
namespace {

double held_level(const Adsr& e, double t) {
    if (t < e.attack) return t / e.attack;
    const double d = t - e.attack;
    if (d < e.decay) {
        // Curved fall: quick at first, like a struck or plucked note.
        const double r = 1.0 - d / e.decay;
        return e.sustain + (1.0 - e.sustain) * r * r;
    }
    return e.sustain;
}

}  // namespace

double Adsr::level(double t, double gate) const {
    if (t < 0.0) return 0.0;
    gate = std::max(gate, 0.0);
    if (t < gate) return held_level(*this, t);
    // The release falls from the level reached at the gate, so a short note does not jump: let go
    // halfway through the attack, it fades from 0.5.
    const double from = held_level(*this, gate);
    if (release <= 0.0) return 0.0;
    const double r = (t - gate) / release;
    if (r >= 1.0) return 0.0;
    const double k = 1.0 - r;
    return from * k * k;
}

}  // namespace engine
