#pragma once
#include <cstdint>

#include "engine/gfx/Geometry.h"

namespace engine {

// Collision layers 1..16 as category and mask bits.
constexpr std::uint16_t layer_bit(int layer) { return static_cast<std::uint16_t>(1u << (layer - 1)); }

// A body of a PhysicsWorld. The generation makes a handle to a destroyed body detectable:
// it never matches the slot's next occupant. The default handle names no body.
struct BodyId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    constexpr bool is_null() const { return generation == 0; }
    constexpr bool operator==(const BodyId&) const = default;
};

// One shape of a body, by its body and its place among the body's shapes.
struct ShapeId {
    BodyId body;
    std::uint32_t shape = 0;
    constexpr bool operator==(const ShapeId&) const = default;
};

enum class BodyKind { Static, Dynamic };

// Sizes and positions in design pixels; the world converts to metres.
struct BodySpec {
    BodyKind kind = BodyKind::Dynamic;
    Vec2 position{};
    double angle = 0;           // radians
    bool fixed_rotation = true; // contacts never turn it; set_angle still does
    std::uint64_t tag = 0;      // the owner's own mark, handed back with contact reports
};

// A solid shape collides with solids whose category its mask holds (both ways). A sensor
// takes part in no collision: it reports the solid shapes of other bodies that overlap it
// and whose category its own mask holds, whatever their masks say. Sensors never see
// each other.
struct ShapeSpec {
    enum class Kind { Circle, Box };
    Kind kind = Kind::Circle;
    double radius = 10;        // circle
    Vec2 half_size{10, 10};    // box, before the body's angle
    Vec2 offset{};             // centre in the body's frame (angle 0)
    std::uint16_t category = layer_bit(1);
    std::uint16_t mask = 0xffff;
    bool sensor = false;
    double friction = 0;
};

}  // namespace engine
