/*
 * Small value types for positions, rectangles and colours, with the arithmetic that drawing and
 * layout share. They hold plain numbers and check none of them.
 */
#pragma once
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    double x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(double x_, double y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(double s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(double s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    double length() const { return std::hypot(x, y); }
    // A zero vector stays zero instead of dividing by zero.
    Vec2 normalized() const { double l = length(); return l > 0 ? Vec2{x / l, y / l} : Vec2{}; }
};

// `t` is not limited to 0 to 1: 1.5 goes half the distance again past `b`.
inline Vec2 lerp(Vec2 a, Vec2 b, double t) { return a + (b - a) * t; }

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    // The right and bottom edges are outside, so a point on the border of two adjoining rectangles
    // belongs to one only.
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    Vec2 center() const { return {x + w / 2, y + h / 2}; }
    Vec2 position() const { return {x, y}; }
    Vec2 size() const { return {w, h}; }
};

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color() = default;
    constexpr Color(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    // 0xRRGGBB
    static constexpr Color hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
        // Each cast keeps the low eight bits: 0x336699 shifted by 8 is 0x3366, which leaves 0x66
        // for green.
        return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), alpha};
    }
    // Replaces the alpha rather than scaling it.
    constexpr Color with_alpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace engine
