/*
 * Declares motifs that paint over whatever the canvas already holds, placed either by centre and
 * radius or within a unit box.
 */
#pragma once
#include "art/Canvas.h"
#include "art/UnitBox.h"

namespace game {

// Small motifs composed into event and buff icons.
void mini_planet(Canvas& cv, engine::Vec2 c, double r, engine::Color colour, bool ring = false);
void clock_face(Canvas& cv, engine::Vec2 c, double r);
void magnifier(Canvas& cv, engine::Vec2 c, double r);
void magnet(Canvas& cv, const UnitBox& b);
// The head sits at `a`; `w` is the shaft's width.
void wrench(Canvas& cv, engine::Vec2 a, engine::Vec2 z, double w);
void rocket(Canvas& cv, const UnitBox& b, double angle, bool broken);
void moon(Canvas& cv, engine::Vec2 c, double r);

}  // namespace game
