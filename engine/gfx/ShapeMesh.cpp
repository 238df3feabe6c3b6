/*
 * Builds triangle meshes for anti-aliased fills and strokes. Each shape call describes an Outline;
 * fill or stroke then lays contours of it at several offsets and joins them with triangles,
 * letting alpha run to zero across one pixel at the edges. The result stays in the object until
 * the next shape resets it, so a caller has to draw one shape before building another.
 */
#include "engine/gfx/ShapeMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double feather = 0.5;  // half the alpha ramp across an edge, in pixels

// Keeps the colour and drops alpha alone, so the ramp fades without drifting towards black.
SDL_Color transparent(SDL_Color c) { return {c.r, c.g, c.b, 0}; }

// Strokes thinner than a pixel are drawn one pixel wide and fainter, which reads the same.
SDL_Color thin_adjusted(SDL_Color c, double& width) {
    // `width` changes for the caller too: 0.25 with alpha 200 comes back as width 1 and alpha 50.
    if (width >= 1) return c;
    double w = std::max(width, 0.0);
    width = 1;
    return {c.r, c.g, c.b, static_cast<Uint8>(std::lround(c.a * w))};
}

}  // namespace

int quarter_segments(double radius) {
    if (radius <= 0.25) return 1;
    // The step is the angle whose chord strays 0.2 pixels from the arc. Radius 10 gives about 0.40
    // radians, so 3.92 rounds up to 4 segments per quarter.
    double step = 2 * std::acos(std::max(-1.0, 1 - 0.2 / radius));
    return std::clamp(static_cast<int>(std::ceil(std::numbers::pi / 2 / step)), 1, 32);
}

void ShapeMesh::reset() {
    m_vertices.clear();
    m_indices.clear();
}

void ShapeMesh::add_point(Vec2 p, SDL_Color color) {
    m_vertices.push_back(SDL_Vertex{{static_cast<float>(p.x), static_cast<float>(p.y)}, color, {0, 0}});
}

// The number of points depends on shape and segments, not on the offset, so contours of one
// outline pair up point by point, as add_strip requires.
int ShapeMesh::add_contour(const Outline& o, double offset, SDL_Color color) {
    int first = static_cast<int>(m_vertices.size());
    const int n = o.segments;
    switch (o.shape) {
    case Shape::RoundedRect: {
        Rect r{o.rect.x - offset, o.rect.y - offset, o.rect.w + 2 * offset, o.rect.h + 2 * offset};
        // An inset larger than the rectangle collapses it onto its middle instead of turning it
        // inside out: width 0.6 inset by 0.5 gives -0.4, then 0 at the centre.
        if (r.w < 0) { r.x += r.w / 2; r.w = 0; }
        if (r.h < 0) { r.y += r.h / 2; r.h = 0; }
        double rr = std::clamp(o.radius + offset, 0.0, std::min(r.w, r.h) / 2);
        const Vec2 centers[4] = {{r.x + rr, r.y + rr}, {r.x + r.w - rr, r.y + rr},
                                 {r.x + r.w - rr, r.y + r.h - rr}, {r.x + rr, r.y + r.h - rr}};
        for (int corner = 0; corner < 4; ++corner) {
            double start = std::numbers::pi * (1 + corner * 0.5);  // y grows downwards
            for (int i = 0; i <= n; ++i) {
                double t = start + std::numbers::pi / 2 * i / n;
                add_point(centers[corner] + Vec2(std::cos(t), std::sin(t)) * rr, color);
            }
        }
        break;
    }
    case Shape::Circle: {
        double rr = std::max(0.0, o.radius + offset);
        for (int i = 0; i < 4 * n; ++i) {
            double t = 2 * std::numbers::pi * i / (4 * n);
            add_point(o.a + Vec2(std::cos(t), std::sin(t)) * rr, color);
        }
        break;
    }
    case Shape::Line: {
        Vec2 d = o.b - o.a;
        double len = d.length();
        // A line of no length gets a fixed direction, which avoids dividing by zero and still
        // draws a dot.
        Vec2 u = len > 0 ? d / len : Vec2(1, 0);
        Vec2 v(-u.y, u.x);
        double half = std::max(0.0, o.radius + offset);
        // Keeps the ends of a short line from crossing when inset: length 0.6 stops at -0.3, where
        // both meet.
        double ext = std::max(offset, -len / 2);
        Vec2 a = o.a - u * ext, b = o.b + u * ext;
        add_point(a + v * half, color);
        add_point(b + v * half, color);
        add_point(b - v * half, color);
        add_point(a - v * half, color);
        break;
    }
    }
    return first;
}

void ShapeMesh::add_fan(int center, int first, int count) {
    for (int i = 0; i < count; ++i) {
        m_indices.push_back(center);
        m_indices.push_back(first + i);
        m_indices.push_back(first + (i + 1) % count);
    }
}

void ShapeMesh::add_strip(int outer, int inner, int count) {
    for (int i = 0; i < count; ++i) {
        int j = (i + 1) % count;
        m_indices.insert(m_indices.end(), {outer + i, outer + j, inner + i, inner + i, outer + j, inner + j});
    }
}

void ShapeMesh::fill(const Outline& o, SDL_Color color) {
    reset();
    Vec2 center = o.shape == Shape::RoundedRect ? o.rect.center()
                  : o.shape == Shape::Circle    ? o.a
                                                : lerp(o.a, o.b, 0.5);
    int c = static_cast<int>(m_vertices.size());
    add_point(center, color);
    // A circle of radius 10 is solid to 9.5 and gone at 10.5.
    int inner = add_contour(o, -feather, color);
    int outer = add_contour(o, feather, transparent(color));
    int count = outer - inner;
    add_fan(c, inner, count);
    add_strip(outer, inner, count);
}

void ShapeMesh::stroke(const Outline& o, double width, SDL_Color color) {
    reset();
    color = thin_adjusted(color, width);
    const double half = width / 2;
    // With width 3 on radius 20 the contours lie at 22, 21, 19 and 18. At width 1 the middle two
    // coincide; a thinner stroke would make them cross, hence the adjustment above.
    int c0 = add_contour(o, half + feather, transparent(color));
    int c1 = add_contour(o, half - feather, color);
    int c2 = add_contour(o, -half + feather, color);
    int c3 = add_contour(o, -half - feather, transparent(color));
    int count = c1 - c0;
    add_strip(c0, c1, count);
    add_strip(c1, c2, count);
    add_strip(c2, c3, count);
}

void ShapeMesh::fill_rounded_rect(const Rect& px, double radius, SDL_Color color) {
    double r = std::clamp(radius, 0.0, std::min(px.w, px.h) / 2);
    fill({Shape::RoundedRect, px, {}, {}, r, quarter_segments(r + feather)}, color);
}

void ShapeMesh::stroke_rounded_rect(const Rect& px, double radius, double width, SDL_Color color) {
    double r = std::clamp(radius, 0.0, std::min(px.w, px.h) / 2);
    stroke({Shape::RoundedRect, px, {}, {}, r, quarter_segments(r + width / 2 + feather)}, width, color);
}

void ShapeMesh::fill_circle(Vec2 center, double radius, SDL_Color color) {
    double r = std::max(0.0, radius);
    // One segment per quarter would turn a small circle into a diamond, so two is the least.
    fill({Shape::Circle, {}, center, {}, r, std::max(2, quarter_segments(r + feather))}, color);
}

void ShapeMesh::stroke_circle(Vec2 center, double radius, double width, SDL_Color color) {
    double r = std::max(0.0, radius);
    stroke({Shape::Circle, {}, center, {}, r, std::max(2, quarter_segments(r + width / 2 + feather))},
           width, color);
}

void ShapeMesh::thick_line(Vec2 a, Vec2 b, double width, SDL_Color color) {
    // fill does not adjust thin widths, so it has to happen here, before the width is halved into
    // the radius.
    color = thin_adjusted(color, width);
    Outline o{Shape::Line, {}, a, b, width / 2, 1};
    fill(o, color);
}

}  // namespace engine
