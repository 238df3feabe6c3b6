#pragma once
#include <vector>

#include "art/Canvas.h"
#include "art/UnitBox.h"

namespace game {

// Point lists and small recurring motifs shared by the painters.

// n-pointed star around `c`; `rotation` in radians, 0 puts a point straight up.
std::vector<engine::Vec2> star_points(engine::Vec2 c, double outer, double inner, int n, double rotation = 0);
// Regular polygon, first corner straight up turned by `rotation`.
std::vector<engine::Vec2> regular_polygon(engine::Vec2 c, double radius, int n, double rotation = 0);
// Four-pointed twinkle with a soft halo.
void sparkle(Canvas& cv, engine::Vec2 c, double radius, engine::Color colour);
// A glossy white highlight ellipse, the "shine" on round things.
void shine(Canvas& cv, engine::Vec2 c, double rx, double ry, double alpha = 0.55, double angle = -0.6);
// A padlock, body centred at `c`, `s` its overall height.
void padlock(Canvas& cv, engine::Vec2 c, double s, engine::Color body, bool open = false);
// Arrow pointing up (or down), centred, `s` its height.
void arrow(Canvas& cv, engine::Vec2 c, double s, engine::Color colour, bool down = false);

}  // namespace game
