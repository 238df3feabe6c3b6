/*
 * Builds fills of one or two colours and works out the colour at a point. The factories store end
 * colours and geometry, and at() reads just the fields its kind uses: p0 and p1 for linear, p0 and
 * radius for radial.
 */
#include "art/Paint.h"

#include <algorithm>
#include <cmath>

#include "art/Shade.h"

namespace game {

Paint Paint::solid(engine::Color c) {
    Paint p;
    p.from = p.to = c;
    return p;
}

Paint Paint::linear(engine::Vec2 start, engine::Vec2 end, engine::Color a, engine::Color b) {
    Paint p;
    p.kind = Kind::Linear;
    p.p0 = start;
    p.p1 = end;
    p.from = a;
    p.to = b;
    return p;
}

Paint Paint::radial(engine::Vec2 centre, double radius, engine::Color inner, engine::Color outer) {
    Paint p;
    p.kind = Kind::Radial;
    p.p0 = centre;
    // Keeps the divisor in at() above zero.
    p.radius = radius > 1e-6 ? radius : 1e-6;
    p.from = inner;
    p.to = outer;
    return p;
}

Paint Paint::vertical(const engine::Rect& r, engine::Color top, engine::Color bottom) {
    return linear({r.x, r.y}, {r.x, r.y + r.h}, top, bottom);
}

engine::Color Paint::at(double x, double y) const {
    switch (kind) {
        case Kind::Solid: return from;
        case Kind::Linear: {
            const engine::Vec2 d = p1 - p0;
            const double len2 = d.x * d.x + d.y * d.y;
            // Projects the point onto the start-end axis: from (0,0) to (10,0), x = 5 gives 0.5 at
            // any y. Equal ends give `from`.
            const double t = len2 > 0 ? ((x - p0.x) * d.x + (y - p0.y) * d.y) / len2 : 0;
            return mix(from, to, t);
        }
        case Kind::Radial: {
            const double t = len2d(x - p0.x, y - p0.y) / radius;
            return mix(from, to, t);
        }
    }
    return from;
}

}  // namespace game
