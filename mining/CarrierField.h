#pragma once
#include <memory>
#include <vector>

#include "core/records/MineKind.h"
#include "engine/gfx/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {
class Log;
class NavRegion;
class Random;
}

namespace game {

struct ArtSet;
struct HubEvents;
class OreCarrier;

// The walking ground of one planet view (node name "Carriers"): a walkable region built
// from the view's layout (the six mine slots are obstacles), and the ore carriers on it.
// Every carrier walks from its mine to the collection point and then raises get_ore_value.
// While the view is on show each carrier is an OreCarrier node, and they steer around each
// other; behind, a carrier is only its place on a cached path and its deadline, followed
// plainly and arriving just as timely, and it becomes a node when the view comes up.
class CarrierField : public engine::Node {
public:
    static constexpr engine::Vec2 collection_point{375, 1165};
    // Half the footprint of a mine slot's picture: carriers walk around it.
    static constexpr double slot_obstacle_radius = 56;
    static constexpr double carrier_radius = 10;

    // `slot_positions`: the six slot positions of mine_pos.json, in view coordinates.
    // `furniture`: further rectangles of the layout that carriers walk around.
    CarrierField(HubEvents& events, const ArtSet& art, engine::Log& log, engine::Random& random, int planet_id,
                 std::vector<engine::Vec2> slot_positions, std::vector<engine::Rect> furniture = {});
    ~CarrierField() override;
    const char* type_name() const override { return "CarrierField"; }

    // Sends a carrier from `from` (view coordinates) with one ore of `value`.
    void spawn(const MineKind& kind, int level, double value, engine::Vec2 from, int ore_texture);
    void set_on_show(bool on_show);
    bool on_show() const;
    // Carriers walking, shown or not.
    int carrier_count() const;
    // Carriers steering around each other right now.
    int avoiding_count() const;
    const engine::NavRegion& region() const;

    void physics_process(double dt) override;
    void describe(nlohmann::json& out) const override;

    // A carrier node being destroyed takes its carrier off the books: it delivers nothing.
    void forget(OreCarrier* carrier);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace game
