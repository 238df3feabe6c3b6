#pragma once

namespace engine {

// Attack-decay-sustain-release amplitude envelope. A note is held for `gate` seconds and
// then releases, so it sounds for gate + release seconds in all.
struct Adsr {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;  // level, 0..1
    double release = 0.1;

    // Level at t seconds after the note starts.
    double level(double t, double gate) const;
    double length(double gate) const { return gate + release; }
};

}  // namespace engine
