#pragma once
#include <cstdio>
#include <string>

#include "engine/gfx/Geometry.h"

namespace game::palette {

// The house colours: names in the five quality colours, cyan accent, gold for coins,
// navy for space and panels.
inline constexpr engine::Color quality_white = engine::Color::hex(0xffffff);
inline constexpr engine::Color quality_green = engine::Color::hex(0x6abe30);
inline constexpr engine::Color quality_cyan = engine::Color::hex(0x5fcde4);
inline constexpr engine::Color quality_purple = engine::Color::hex(0xf14af6);
inline constexpr engine::Color quality_orange = engine::Color::hex(0xffac47);
inline constexpr engine::Color grade_red = engine::Color::hex(0xff5a4e);

inline constexpr engine::Color accent = engine::Color::hex(0x5fcde4);
inline constexpr engine::Color gold = engine::Color::hex(0xffc93c);
inline constexpr engine::Color gold_dark = engine::Color::hex(0xc07a12);
inline constexpr engine::Color navy_deep = engine::Color::hex(0x070b1f);
inline constexpr engine::Color navy = engine::Color::hex(0x121a3d);
inline constexpr engine::Color navy_light = engine::Color::hex(0x24336b);
inline constexpr engine::Color panel_edge = engine::Color::hex(0x8fb4ff);
inline constexpr engine::Color silhouette = engine::Color::hex(0x0b1030);
inline constexpr engine::Color outline = engine::Color::hex(0x0a0d22);

// Quality 1..5 (clamped); anything above 5 is the grade-6 red.
inline engine::Color quality(int q) {
    switch (q) {
        case 1: return quality_white;
        case 2: return quality_green;
        case 3: return quality_cyan;
        case 4: return quality_purple;
        case 5: return quality_orange;
        default: return q <= 0 ? quality_white : grade_red;
    }
}

// "#rrggbb", as text markup names a colour.
inline std::string markup_colour(engine::Color c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

// White reads poorly as a body colour, so grade 1 art uses a cool silver instead.
inline engine::Color quality_body(int q) {
    return q <= 1 ? engine::Color::hex(0xb8c4d8) : quality(q);
}

}  // namespace game::palette
