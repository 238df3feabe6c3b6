#pragma once
#include "engine/gfx/Geometry.h"

namespace game {

// What fills a shape: one colour, or a linear or radial blend of two.
struct Paint {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    engine::Color from{255, 255, 255, 255}, to{255, 255, 255, 255};
    engine::Vec2 p0, p1;
    double radius = 1;

    static Paint solid(engine::Color c);
    static Paint linear(engine::Vec2 start, engine::Vec2 end, engine::Color a, engine::Color b);
    static Paint radial(engine::Vec2 centre, double radius, engine::Color inner, engine::Color outer);
    // Top-to-bottom blend across a rectangle, the common case for shiny shapes.
    static Paint vertical(const engine::Rect& r, engine::Color top, engine::Color bottom);

    engine::Color at(double x, double y) const;
};

// Implicitly a solid paint, so `fill_circle(c, r, colour)` reads naturally.
struct PaintArg : Paint {
    PaintArg(const Paint& p) : Paint(p) {}
    PaintArg(engine::Color c) : Paint(Paint::solid(c)) {}
};

}  // namespace game
