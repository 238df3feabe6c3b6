#pragma once
#include "engine/scene/Node.h"

namespace engine {

// A view onto a world: the camera's children are the world, in world units, and the camera
// shifts and scales them so that world point `offset` shows at `anchor` (a point of the
// camera's parent space, usually the screen centre), `zoom` times as large. It works only
// by setting its own position and scale, so drawing, hit tests and global positions of
// everything below it agree with no further help. Put HUD controls outside it.
class Camera : public Node {
public:
    explicit Camera(std::string name = "Camera", Vec2 anchor = {375, 667});
    const char* type_name() const override { return "Camera"; }

    Vec2 offset() const { return m_offset; }
    void set_offset(Vec2 world);
    double zoom() const { return m_zoom; }
    void set_zoom(double zoom);
    Vec2 anchor() const { return m_anchor; }
    void set_anchor(Vec2 anchor);

    // When `limits` has a size, offset is kept inside it (world units).
    void set_limits(Rect world);
    void clear_limits() { m_has_limits = false; }

    // Keeps `target` (a node below the camera) at the anchor; `smoothing` 0 snaps, larger
    // values catch up more slowly (seconds to cover about two thirds of the gap).
    void follow(Node* target, double smoothing = 0);
    void stop_following();
    Node* followed() const { return m_target_life.expired() ? nullptr : m_target; }

    // Between the parent's space and world units.
    Vec2 world_to_view(Vec2 world) const;
    Vec2 view_to_world(Vec2 view) const;

    void process(double dt) override;
    void describe(nlohmann::json& out) const override;

private:
    void apply();
    Vec2 target_point() const;

    Vec2 m_offset{};
    double m_zoom = 1;
    Vec2 m_anchor;
    bool m_has_limits = false;
    Rect m_limits{};
    Node* m_target = nullptr;
    Life m_target_life;
    double m_smoothing = 0;
};

}  // namespace engine
