#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/Paint.h"
#include "engine/gfx/Image.h"

namespace game {

enum class Blend { Normal, Add };

// Anti-aliased drawing onto an engine::Image. Shapes are signed distance functions
// sampled at pixel centres, so edges get a one-pixel soft coverage ramp.
class Canvas {
public:
    explicit Canvas(engine::Image& image) : m_image(image) {}

    engine::Image& image() { return m_image; }
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }

    void set_blend(Blend b) { m_blend = b; }
    // Multiplies the alpha of everything drawn.
    void set_opacity(double o) { m_opacity = std::clamp(o, 0.0, 1.0); }
    double opacity() const { return m_opacity; }

    void fill(PaintArg p);
    void fill_rect(const engine::Rect& r, PaintArg p);
    void fill_circle(engine::Vec2 c, double radius, PaintArg p);
    void stroke_circle(engine::Vec2 c, double radius, double width, PaintArg p);
    // `angle` in radians turns the ellipse about its centre.
    void fill_ellipse(engine::Vec2 c, double rx, double ry, PaintArg p, double angle = 0);
    void stroke_ellipse(engine::Vec2 c, double rx, double ry, double width, PaintArg p, double angle = 0);
    void fill_round_rect(const engine::Rect& r, double radius, PaintArg p);
    void stroke_round_rect(const engine::Rect& r, double radius, double width, PaintArg p);
    void fill_polygon(const std::vector<engine::Vec2>& pts, PaintArg p);
    void stroke_polyline(const std::vector<engine::Vec2>& pts, double width, PaintArg p, bool closed = false);
    // Round-capped line.
    void line(engine::Vec2 a, engine::Vec2 b, double width, PaintArg p);
    // Line whose width tapers from `wa` at a to `wb` at b (legs, horns, rays).
    void tapered_line(engine::Vec2 a, engine::Vec2 b, double wa, double wb, PaintArg p);
    // Arc of a circle from angle a0 to a1 (radians, clockwise on screen), round caps.
    void arc(engine::Vec2 c, double radius, double a0, double a1, double width, PaintArg p);
    // Soft light falling off from the centre; strongest at `c`.
    void glow(engine::Vec2 c, double radius, engine::Color colour, double falloff = 2.0);
    // Pie sector, for clock hands and radar sweeps.
    void fill_sector(engine::Vec2 c, double radius, double a0, double a1, PaintArg p);

    // Draws `src` scaled into `dst` (bilinear, area-averaged when shrinking).
    void draw_image(const engine::Image& src, const engine::Rect& dst, double opacity = 1.0);

    // Fills where `sdf(x, y)` is negative, with anti-aliased edges, inside `bounds`. When
    // `exact`, the function is a true distance (never larger than the real one), so the
    // scan may jump over empty stretches of a row.
    template <class Sdf>
    void fill_sdf(const engine::Rect& bounds, Sdf&& sdf, const Paint& p, bool exact = false) {
        const int x0 = std::max(0, static_cast<int>(std::floor(bounds.x)) - 1);
        const int y0 = std::max(0, static_cast<int>(std::floor(bounds.y)) - 1);
        const int x1 = std::min(width(), static_cast<int>(std::ceil(bounds.x + bounds.w)) + 1);
        const int y1 = std::min(height(), static_cast<int>(std::ceil(bounds.y + bounds.h)) + 1);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const double px = x + 0.5, py = y + 0.5;
                const double d = sdf(px, py);
                if (d >= 0.5) {
                    if (exact && d > 2.0) x += static_cast<int>(d - 1.0);
                    continue;
                }
                if (exact && d < -2.0) {
                    // Deep inside: the next pixels of the row are covered too.
                    const int run = std::min(x1 - 1, x + static_cast<int>(-d - 1.0));
                    for (; x < run; ++x) put(x, y, p.at(x + 0.5, py), 1.0);
                    put(x, y, p.at(x + 0.5, py), 1.0);
                    continue;
                }
                const double cover = d <= -0.5 ? 1.0 : 0.5 - d;
                put(x, y, p.at(px, py), cover);
            }
        }
    }

    // Blends one pixel with `colour` at `coverage` (0..1), honouring blend and opacity.
    void put(int x, int y, engine::Color colour, double coverage);

private:
    engine::Image& m_image;
    Blend m_blend = Blend::Normal;
    double m_opacity = 1.0;
};

}  // namespace game
