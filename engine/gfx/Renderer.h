#pragma once
#include <string>

#include "engine/gfx/Geometry.h"
#include "engine/gfx/Image.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    double size = 28;  // design units
    Color color = Color(255, 255, 255);
    TextAlign align = TextAlign::Left;
    bool bold = false;
    Color outline = Color(0, 0, 0, 0);  // alpha 0: no outline
};

// What the scene needs from a drawing backend. Coordinates are design units (750 x 1334);
// the backend scales them to its pixels. `opacity` multiplies alpha.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void clear(Color c) = 0;
    virtual void fill_rect(const Rect& r, Color c, double radius = 0) = 0;
    virtual void stroke_rect(const Rect& r, Color c, double width = 2, double radius = 0) = 0;
    virtual void fill_circle(Vec2 center, double radius, Color c) = 0;
    virtual void line(Vec2 a, Vec2 b, Color c, double width = 2) = 0;
    // Draws `image` into `dst`, rotated by `degrees` about the rect's centre and tinted.
    virtual void image(const Image& image, const Rect& dst, double degrees = 0,
                       Color tint = Color(255, 255, 255), bool flip_x = false) = 0;
    // One line of text whose em square of `style.size` has its top-left (or centre/right per
    // align) at `pos`; the glyphs' ink is centred on that square's middle.
    virtual void text(const std::string& utf8, Vec2 pos, const TextStyle& style) = 0;
    // Width and height of one line, in design units.
    virtual Vec2 measure_text(const std::string& utf8, double size, bool bold = false) = 0;
    // The renderer whose fonts measure_text answers from: what text laid out once can be
    // kept for, whichever renderer draws it.
    virtual const Renderer* measurer() const { return this; }
    // Everything drawn is clipped to `r` until pop_clip.
    virtual void push_clip(const Rect& r) = 0;
    virtual void pop_clip() = 0;
    // Global multiplier on alpha for everything drawn, set by the scene per node.
    virtual void set_opacity(double opacity) = 0;
};

}  // namespace engine
