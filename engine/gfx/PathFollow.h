#pragma once
#include "engine/gfx/Path.h"
#include "engine/scene/Node.h"

namespace engine {

// A node that rides along a Path given in its parent's space: put the sprite that travels
// below it. Set `progress` directly (0..1, for example from a tween), or call travel() to
// move at a speed each frame. Reaching the end raises `arrived` once per trip; with `loop`
// a travelling follower starts over instead and raises nothing.
class PathFollow : public Node {
public:
    explicit PathFollow(std::string name = "PathFollow") : Node(std::move(name)) {}
    const char* type_name() const override { return "PathFollow"; }

    void set_path(Path path);
    const Path& path() const { return m_path; }

    double progress() const { return m_progress; }
    // Moves there at once; reaching 1 from below counts as arriving.
    void set_progress(double progress);
    double distance() const { return m_progress * m_path.length(); }

    // Moves at `speed` design units per second from the current progress.
    void travel(double speed);
    // Moves so that the whole path takes `seconds`.
    void travel_for(double seconds);
    void halt() { m_travelling = false; }
    bool is_travelling() const { return m_travelling; }
    bool has_arrived() const { return m_progress >= 1; }
    double speed() const { return m_speed; }
    bool loop = false;
    // Direction of travel in degrees (0 = right, 90 = down). Rotation is not inherited, so a
    // rider that should turn sets its own rotation from this.
    double heading() const;

    void process(double dt) override;
    void describe(nlohmann::json& out) const override;

    Signal<> arrived;

private:
    void place();

    Path m_path;
    double m_progress = 0;
    double m_speed = 0;
    bool m_travelling = false;
};

}  // namespace engine
