#pragma once
#include <SDL2/SDL.h>

#include <vector>

#include "engine/gfx/Geometry.h"

namespace engine {

// Triangles for filled and stroked shapes in pixel coordinates, with a one-pixel alpha ramp
// across every edge so curves and slanted edges look smooth on any renderer.
// Each call replaces the previous mesh.
class ShapeMesh {
public:
    void fill_rounded_rect(const Rect& px, double radius, SDL_Color color);
    // The stroke is centred on the rectangle's edge.
    void stroke_rounded_rect(const Rect& px, double radius, double width, SDL_Color color);
    void fill_circle(Vec2 center, double radius, SDL_Color color);
    void stroke_circle(Vec2 center, double radius, double width, SDL_Color color);
    void thick_line(Vec2 a, Vec2 b, double width, SDL_Color color);

    const std::vector<SDL_Vertex>& vertices() const { return m_vertices; }
    const std::vector<int>& indices() const { return m_indices; }
    bool empty() const { return m_indices.empty(); }

private:
    enum class Shape { RoundedRect, Circle, Line };
    struct Outline {
        Shape shape;
        Rect rect;          // RoundedRect
        Vec2 a, b;          // Circle centre in a; Line ends
        double radius = 0;  // corner or circle radius; half width for Line
        int segments = 1;   // per quarter turn
    };

    // Appends the outline moved outwards by `offset` pixels; returns its first vertex.
    int add_contour(const Outline& o, double offset, SDL_Color color);
    void fill(const Outline& o, SDL_Color color);
    void stroke(const Outline& o, double width, SDL_Color color);
    void add_fan(int center, int first, int count);
    void add_strip(int outer, int inner, int count);
    void add_point(Vec2 p, SDL_Color color);
    void reset();

    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
};

// Arc segments per quarter turn that keep a curve of `radius` pixels within a fifth of a
// pixel of the true circle.
int quarter_segments(double radius);

}  // namespace engine
