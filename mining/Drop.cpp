/*
 * Animates a single collected piece: drop() picks a random landing point, lays a curved path to
 * it, and chains the bounce, the flight to the counter and the removal in one tween.
 */
#include "mining/Drop.h"

#include <numbers>
#include <cmath>

#include "engine/platform/Random.h"
#include "engine/scene/Tween.h"

namespace game {

namespace {
using std::numbers::pi;
constexpr double rise = 200;
constexpr double min_distance = 50, max_distance = 150;
}  // namespace

Drop::Drop(engine::Random& random, engine::Vec2 counter_point, std::unique_ptr<engine::Node> picture)
    : engine::Node("Drop"), m_random(random), m_counter(counter_point) {
    m_follow = add<engine::PathFollow>("DropFollow");
    if (picture) m_follow->add_child(std::move(picture));
}

engine::Vec2 Drop::end_point_of(engine::Vec2 centre, double angle, double distance) {
    // Screen y points down, so angles 0..pi fall into the lower half.
    return centre + engine::Vec2{std::cos(angle), std::sin(angle)} * distance;
}

std::vector<engine::Vec2> Drop::arc_points(engine::Vec2 centre, engine::Vec2 end) {
    // The control point is 200 above the start, at the end's x, so the curve rises first and then
    // falls onto the end.
    const engine::Vec2 control{end.x, centre.y - rise};
    std::vector<engine::Vec2> points;
    points.reserve(path_points);
    for (int k = 0; k < path_points; ++k) {
        // t stops at 19 / 20 = 0.95, so the last point lies just short of the end. At k = 10 the
        // weights of start, control and end are 0.25, 0.5 and 0.25.
        const double t = double(k) / path_points, u = 1 - t;
        points.push_back(centre * (u * u) + control * (2 * u * t) + end * (t * t));
    }
    return points;
}

void Drop::drop(engine::Vec2 centre) {
    const double angle = m_random.range_float(0, pi);
    const double distance = m_random.range_float(min_distance, max_distance);
    m_end = end_point_of(centre, angle, distance);
    m_follow->set_path(engine::Path::polyline(arc_points(centre, m_end)));

    engine::PathFollow* follow = m_follow;
    create_tween()
        ->value(0, 1, bounce_seconds, [follow](double p) { follow->set_progress(p); }, engine::Ease::BounceOut)
        .property(follow, engine::Tween::Property::Position, m_counter, fly_seconds)
        .callback([this] {
            // Listeners are told before the drop is queued for removal.
            landed.emit();
            queue_free();
        });
}

// The limits belong to the higher band: 10 already gives 4 to 6 coins, and 10000 gives 6 to 8.
std::pair<int, int> coin_drop_range(double amount) {
    if (amount < 10) return {2, 3};
    if (amount < 10000) return {4, 6};
    return {6, 8};
}

}  // namespace game
