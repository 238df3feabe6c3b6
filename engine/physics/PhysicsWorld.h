#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

// A 2D physics world in design pixels, without gravity. Dynamic bodies are moved by their
// velocity and slide along what they hit. Sensors report bodies entering and leaving them.
// No report ever comes from inside a step: contacts are collected while the world steps
// and handed out after it, and switching a body off or destroying it, asked for at any
// time, is done at a safe point after the step (flush), whose leaving reports follow at
// once. A report whose sensor or body has gone in the meantime is dropped.
class PhysicsWorld {
public:
    static constexpr double pixels_per_metre = 50;
    // `other` entered (true) or left (false) the sensor `sensor`.
    using SensorFn = std::function<void(ShapeId sensor, BodyId other, bool entered)>;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    BodyId create_body(const BodySpec& spec);
    ShapeId add_shape(BodyId body, const ShapeSpec& spec);
    // Reports of one sensor shape.
    void on_sensor(ShapeId sensor, SensorFn fn);
    // Switched off (true) or on at the next safe point; a switched-off body takes part in
    // nothing, and whatever its sensors held leaves them.
    void set_enabled(BodyId body, bool enabled);
    // Destroyed at the next safe point; its handle goes stale at once.
    void destroy_body(BodyId body);
    // A sensor that sees nothing more (its overlaps leave it) and is seen by no one.
    void set_mask(ShapeId shape, std::uint16_t mask);

    bool is_valid(BodyId body) const;
    bool is_enabled(BodyId body) const;
    std::uint64_t tag(BodyId body) const;
    Vec2 position(BodyId body) const;
    void set_position(BodyId body, Vec2 position);
    double angle(BodyId body) const;
    void set_angle(BodyId body, double radians);
    Vec2 velocity(BodyId body) const;
    void set_velocity(BodyId body, Vec2 pixels_per_second);

    // One step of `dt` seconds, then the safe point and the reports.
    void step(double dt);
    // Applies what waits for a safe point and hands out the reports it causes.
    void flush();

    int body_count() const;
    int contact_count() const;
    // Sensor overlaps currently held (each sensor with each body inside it).
    int overlap_count() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

}  // namespace engine
