/*
 * Turns linear progress into a curve's value; ease() cuts off both ends before a formula runs,
 * which makes them exactly 0 and 1.
 */
#include "engine/scene/Easing.h"

#include <numbers>
#include <cmath>

namespace engine {

namespace {
// Four arcs of one parabola, each shifted to its own low point: the first reaches 1 at t = 1/2.75,
// the second dips to 0.75 at 1.5/2.75.
double bounce_out(double t) {
    const double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5 / d; return n * t * t + 0.75; }
    if (t < 2.5 / d) { t -= 2.25 / d; return n * t * t + 0.9375; }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}
}  // namespace

double ease(Ease e, double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr double pi = std::numbers::pi;
    switch (e) {
        case Ease::Linear: return t;
        case Ease::QuadIn: return t * t;
        case Ease::QuadOut: return 1 - (1 - t) * (1 - t);
        case Ease::QuadInOut: return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
        case Ease::CubicOut: return 1 - std::pow(1 - t, 3);
        case Ease::SineInOut: return -(std::cos(pi * t) - 1) / 2;
        // Overshoots before settling: t = 0.5 gives about 1.088.
        case Ease::BackOut: {
            const double c1 = 1.70158, c3 = c1 + 1;
            return 1 + c3 * std::pow(t - 1, 3) + c1 * std::pow(t - 1, 2);
        }
        case Ease::BounceOut: return bounce_out(t);
        // Without the cut-off at 1 this would end at about 1.0005.
        case Ease::ElasticOut: {
            const double c4 = (2 * pi) / 3;
            return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * c4) + 1;
        }
    }
    return t;
}

}  // namespace engine
