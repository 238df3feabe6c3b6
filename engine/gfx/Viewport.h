#pragma once
#include "engine/gfx/Geometry.h"

namespace engine {

// Maps the 750 x 1334 design space onto a target of any pixel size, keeping the aspect
// ratio and centring the picture between bars (letterbox or pillarbox).
class Viewport {
public:
    static constexpr double design_width = 750;
    static constexpr double design_height = 1334;

    Viewport() = default;
    Viewport(int pixel_width, int pixel_height) { resize(pixel_width, pixel_height); }

    void resize(int pixel_width, int pixel_height);

    int pixel_width() const { return m_pixel_width; }
    int pixel_height() const { return m_pixel_height; }
    // Pixels per design unit.
    double scale() const { return m_scale; }
    Vec2 offset() const { return m_offset; }

    Vec2 to_pixels(Vec2 design) const { return m_offset + design * m_scale; }
    double to_pixels(double design_length) const { return design_length * m_scale; }
    Rect to_pixels(const Rect& design) const;
    Vec2 to_design(Vec2 pixels) const { return (pixels - m_offset) / m_scale; }
    // The design area in pixels, whole pixels only.
    Rect content_pixels() const;

private:
    int m_pixel_width = static_cast<int>(design_width);
    int m_pixel_height = static_cast<int>(design_height);
    double m_scale = 1;
    Vec2 m_offset;
};

}  // namespace engine
