#pragma once
#include "engine/gfx/Geometry.h"
#include "engine/gfx/Image.h"

namespace game {

// Whole-picture operations used to derive one frame from another.

// Same outline as `src`, alpha kept, every pixel `colour`.
engine::Image silhouette(const engine::Image& src, engine::Color colour);
// Desaturates by `amount` (0..1) and scales brightness by `brightness`.
engine::Image greyed(const engine::Image& src, double amount, double brightness);
// `src` resampled to w x h.
engine::Image scaled(const engine::Image& src, int w, int h);
// Blurs the alpha of `src` by a box of `radius` pixels (three passes, near Gaussian) and
// paints it in `colour`, `strength` times as opaque: the base for glows and shadows.
engine::Image blurred_shape(const engine::Image& src, int radius, engine::Color colour, double strength);
// Puts a soft dark outline and a drop shadow under the shape, so it reads on any backdrop.
void add_outline(engine::Image& img, int radius, engine::Color colour, double strength);
// Copies `src` over `dst` at an integer offset (source-over).
void stamp(engine::Image& dst, const engine::Image& src, int dx, int dy, double opacity = 1.0);

}  // namespace game

namespace game {
// A fresh picture (with its own id) holding the same pixels as `src`.
engine::Image copy_of(const engine::Image& src);
}  // namespace game

namespace game {
// Mirror top to bottom (figures drawn facing up become figures facing down).
engine::Image flipped_vertically(const engine::Image& src);
}  // namespace game
