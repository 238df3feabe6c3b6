#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/gfx/Path.h"
#include "engine/gfx/PathFollow.h"
#include "engine/scene/Node.h"

namespace engine { class Random; }

namespace game {

// A coin or a piece of star dust that pops out of a point, bounces along a short arc and
// then flies into its counter in the currency bar, where it vanishes. Everything is in
// the drop's own space; put the drop at the origin of a full-screen layer and the points
// are screen points.
class Drop : public engine::Node {
public:
    static constexpr int path_points = 20;
    static constexpr double bounce_seconds = 0.8;
    static constexpr double fly_seconds = 0.3;

    // `picture` rides the path (centred on it); `counter_point` is where it ends.
    Drop(engine::Random& random, engine::Vec2 counter_point, std::unique_ptr<engine::Node> picture);
    const char* type_name() const override { return "Drop"; }

    // Draws the arc from `centre` and starts the flight; the drop frees itself at the end.
    void drop(engine::Vec2 centre);

    const engine::Path& path() const { return m_follow->path(); }
    engine::Vec2 end_point() const { return m_end; }
    engine::Vec2 counter_point() const { return m_counter; }
    // The travelling picture's holder (its position is the picture's).
    engine::PathFollow* follower() const { return m_follow; }

    // The arc's points: a quadratic curve from `centre` over a control point 200 above the
    // end, sampled at k / 20 for k = 0..19 (the end itself is left out).
    static std::vector<engine::Vec2> arc_points(engine::Vec2 centre, engine::Vec2 end);
    static engine::Vec2 end_point_of(engine::Vec2 centre, double angle, double distance);

    // Raised on arrival at the counter, just before the drop frees itself.
    engine::Signal<> landed;

private:
    engine::Random& m_random;
    engine::Vec2 m_counter;
    engine::Vec2 m_end{};
    engine::PathFollow* m_follow = nullptr;
};

// How many coins a harvest of `amount` star coins drops: both ends included.
std::pair<int, int> coin_drop_range(double amount);

}  // namespace game
