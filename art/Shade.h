/*
 * Derives colours for the painters from other colours, keeping no state. Blending is the base:
 * lightening and darkening blend towards white or black, while hue rotation splits a colour into
 * hue, saturation and value and rebuilds it. Channels are worked out in double and pass through
 * one shared clamp on the way back to bytes, so overshoot saturates and does not wrap.
 */
#pragma once
#include <algorithm>
#include <cmath>

#include "engine/gfx/Geometry.h"

namespace game {

// Colour arithmetic for the drawn art. Everything works on straight RGBA.

inline std::uint8_t to_byte(double v) {
    // Clamping comes before the rounding half: 300 becomes 255, then 255.5, and the cast cuts that
    // to 255.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0) + 0.5);
}

inline engine::Color mix(engine::Color a, engine::Color b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {to_byte(a.r + (b.r - a.r) * t), to_byte(a.g + (b.g - a.g) * t),
            to_byte(a.b + (b.b - a.b) * t), to_byte(a.a + (b.a - a.a) * t)};
}

// amount > 0 towards white, < 0 towards black; alpha kept.
inline engine::Color shade(engine::Color c, double amount) {
    const engine::Color target = amount >= 0 ? engine::Color(255, 255, 255, c.a) : engine::Color(0, 0, 0, c.a);
    return mix(c, target, std::fabs(amount));
}

inline engine::Color fade(engine::Color c, double alpha_factor) {
    return c.with_alpha(to_byte(c.a * alpha_factor));
}

inline engine::Color scale_rgb(engine::Color c, double k) {
    return {to_byte(c.r * k), to_byte(c.g * k), to_byte(c.b * k), c.a};
}

// Hue in degrees, saturation and value in 0..1.
inline engine::Color hsv(double h, double s, double v, std::uint8_t a = 255) {
    // The second fmod brings negative angles into range: -30 gives 330, then 5.5 sextants, so the
    // default case runs with f at 0.5.
    h = std::fmod(std::fmod(h, 360.0) + 360.0, 360.0) / 60.0;
    const int i = static_cast<int>(h) % 6;
    const double f = h - std::floor(h);
    const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    double r = 0, g = 0, b = 0;
    switch (i) {
        case 0: r = v; g = t; b = p; break;
        case 1: r = q; g = v; b = p; break;
        case 2: r = p; g = v; b = t; break;
        case 3: r = p; g = q; b = v; break;
        case 4: r = t; g = p; b = v; break;
        default: r = v; g = p; b = q; break;
    }
    return {to_byte(r * 255), to_byte(g * 255), to_byte(b * 255), a};
}

// Rotates the hue of a colour by `degrees`.
inline engine::Color hue_shift(engine::Color c, double degrees) {
    const double r = c.r / 255.0, g = c.g / 255.0, b = c.b / 255.0;
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
    double h = 0;
    if (d > 1e-9) {
        // Reds leaning to blue give a negative hue here, which hsv wraps. Greys skip this and get
        // saturation 0, so turning them changes nothing.
        if (mx == r) h = 60 * std::fmod((g - b) / d, 6.0);
        else if (mx == g) h = 60 * ((b - r) / d + 2);
        else h = 60 * ((r - g) / d + 4);
    }
    return hsv(h + degrees, mx > 0 ? d / mx : 0, mx, c.a);
}

inline double luminance(engine::Color c) { return (0.299 * c.r + 0.587 * c.g + 0.114 * c.b) / 255.0; }

// Plain Euclidean length; std::hypot's overflow care costs too much per pixel.
inline double len2d(double x, double y) { return std::sqrt(x * x + y * y); }

inline double smoothstep(double e0, double e1, double x) {
    // The edges must differ, as their distance is the divisor.
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

}  // namespace game
