/*
 * Fits the design area into a target with one uniform scale and an offset, shared by the
 * conversions both ways.
 */
#include "engine/gfx/Viewport.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Viewport::resize(int pixel_width, int pixel_height) {
    // At least one pixel keeps the scale above zero, because to_design() divides by it.
    m_pixel_width = std::max(1, pixel_width);
    m_pixel_height = std::max(1, pixel_height);
    // The tighter side decides: 1500 x 1334 pixels give min(2, 1) = 1 and side bars of 375.
    m_scale = std::min(m_pixel_width / design_width, m_pixel_height / design_height);
    // Whole-pixel offsets keep 1:1 text and hairlines on the pixel grid.
    m_offset = Vec2(std::floor((m_pixel_width - design_width * m_scale) / 2),
                    std::floor((m_pixel_height - design_height * m_scale) / 2));
}

Rect Viewport::to_pixels(const Rect& design) const {
    Vec2 p = to_pixels(design.position());
    return {p.x, p.y, design.w * m_scale, design.h * m_scale};
}

Rect Viewport::content_pixels() const {
    double w = std::round(design_width * m_scale), h = std::round(design_height * m_scale);
    // Rounding up must not carry the area past the target's edge.
    return {m_offset.x, m_offset.y, std::min(w, m_pixel_width - m_offset.x),
            std::min(h, m_pixel_height - m_offset.y)};
}

}  // namespace engine
