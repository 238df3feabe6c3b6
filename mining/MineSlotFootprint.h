#pragma once
#include <vector>

#include "engine/gfx/Geometry.h"

namespace game {

// What of a mine slot stays clear of carriers besides its picture, from the slot's point:
// the name above the picture, and the row under it that holds, by the slot's state, the
// unlock price, the build bar, 立即完成 or the 升级 tag with its hint.
namespace mine_slot_footprint {
inline constexpr engine::Rect name_band{-110, -112, 220, 34};
inline constexpr engine::Rect button_band{-85, 48, 170, 76};
// Beyond a carrier's walking radius, the rest of its picture's half width.
inline constexpr double carrier_margin = 16;
}  // namespace mine_slot_footprint

// The rectangles carriers walk around, for slots at `points` (in the view's space): each
// slot's name and button row, widened by the carrier's margin.
std::vector<engine::Rect> mine_slot_keep_out(const std::vector<engine::Vec2>& points);

}  // namespace game
