/*
 * Follows carriers from the moment a spawner sends them until their value is delivered, and checks
 * that each pays once, with the value it left with, at about the time its path predicts. The same
 * walks are tried behind the view, on show, and switched between the two midway. Others remove a
 * carrier, the field or the whole view during a walk, or wall in the goal. Expected times come
 * from the field's own region, so they follow the map instead of fixed numbers.
 */
#include <algorithm>

#include "core/records/MineKind.h"
#include "engine/nav/NavRegion.h"
#include "mining/carriers/CarrierFixture.h"

namespace game::testing {
namespace {

// Expected walk: from the spawn point along the region's path at the walking speed.
double expected_walk(CarrierField& field, engine::Vec2 from) {
    const engine::NavPath p = field.region().find_path(from, CarrierField::collection_point);
    // The path may begin at a point other than the spawn point, so the leg up to its first point
    // is added; it is zero when the two coincide. The path must hold at least one point.
    return ((p.points.front() - from).length() + p.length()) / OreCarrier::walk_speed;
}

TEST_F(CarrierFixture, CarrierArrivesAndDeliversItsValue) {
    field->set_on_show(true);
    // A roll of 50 sends a single carrier while the double chance is below 50% and the triple
    // chance is at most 50%.
    hub().random().queue(50);
    spawners[0]->produce();
    ASSERT_EQ(field->carrier_count(), 1);
    auto* c = dynamic_cast<OreCarrier*>(field->children().back().get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->value(), 10.0);
    EXPECT_NE(c->find_child("InsectPhoto"), nullptr);
    auto* ore = dynamic_cast<engine::Sprite*>(c->find_child("OrePhoto"));
    ASSERT_NE(ore, nullptr);
    EXPECT_EQ(ore->strip(), "ore");
    EXPECT_EQ(ore->frame_index(), spawners[0]->ore_texture());

    walk_out();
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].planet_id, planet_id);
    EXPECT_EQ(deliveries[0].mine_id, kinds[0].mine_id);
    EXPECT_EQ(deliveries[0].value, 10.0);
    // The count can reach zero before the node has left the tree, so six more frames run before
    // looking for it.
    step(0.1);
    EXPECT_EQ(field->find_child("OreCarrier"), nullptr);  // removed itself
    step(5);
    EXPECT_EQ(deliveries.size(), 1u);  // and only once
}

TEST_F(CarrierFixture, UpgradeMidWalkKeepsTheValueOfCarriersOut) {
    // At 100% every roll is a triple, so slot 2 sends three carriers worth 10 * (2 + 1) = 30 each.
    set_chance(14, 100);
    hub().random().queue(50);
    spawners[2]->produce();
    ASSERT_EQ(field->carrier_count(), 3);
    step(1);
    spawners[2]->set_source(kinds[2], 6, 1);
    spawners[2]->mine_value = 99;
    // Back to no triples, so the next produce() adds one carrier and the count goes from 3 to 4.
    set_chance(14, 0);
    hub().random().queue(50);
    spawners[2]->produce();
    ASSERT_EQ(field->carrier_count(), 4);
    walk_out();
    ASSERT_EQ(deliveries.size(), 4u);
    std::vector<double> values;
    for (auto& d : deliveries) values.push_back(d.value);
    // Arrival order is not what is tested, so the values are sorted before comparing.
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<double>{30, 30, 30, 99}));
}

TEST_F(CarrierFixture, RemovedViewDeliversNothing) {
    hub().random().queue(50);
    spawners[0]->produce();
    // Switched between the two sends, so one carrier sets out behind the view and the other on
    // show.
    field->set_on_show(true);
    hub().random().queue(50);
    spawners[1]->produce();
    step(1);
    ASSERT_EQ(field->carrier_count(), 2);
    std::vector<Delivery> heard;
    // Bound to the root's life, since the fixture's own listener ends with the view and its
    // silence would prove nothing.
    hub().events.get_ore_value.connect(game->tree().root().life(), [&](int p, const MineKind& k, double v) { heard.push_back({p, k.mine_id, v, 0}); });
    view->queue_free();
    step(30);
    EXPECT_TRUE(heard.empty());
}

TEST_F(CarrierFixture, CarrierFreedByOthersOrFieldDestroyedOutrightIsSafe) {
    hub().random().queue(100);
    // With 50% the triple takes rolls 51 to 100: the queued 100 sends three carriers, and the 50
    // queued later sends one.
    set_chance(14, 50);
    spawners[0]->produce();
    ASSERT_EQ(field->carrier_count(), 3);
    field->set_on_show(true);
    step(2);  // out of the mine and among the crowd
    field->children().front()->queue_free();
    step(30);
    EXPECT_EQ(deliveries.size(), 2u);

    hub().random().queue(50);
    spawners[1]->produce();
    step(2);
    // From here on field points to a destroyed node, so only the recorded deliveries are read.
    view->remove_child(field);  // destroyed at once, carriers and all
    step(30);
    EXPECT_EQ(deliveries.size(), 2u);
}

TEST_F(CarrierFixture, BehindTheViewCarriersArriveOnTime) {
    ASSERT_FALSE(field->on_show());
    std::vector<double> due;
    for (int i = 0; i < 6; ++i) {
        hub().random().queue(50);
        spawners[i]->produce();
        // No frame has run yet and elapsed is still 0, so a walk's length in seconds is also its
        // due time on the clock.
        due.push_back(expected_walk(*field, slot_positions[i]));
    }
    walk_out();
    ASSERT_EQ(deliveries.size(), 6u);
    for (const Delivery& d : deliveries) {
        // Turns the delivered mine id back into a slot through its place in kinds; an unknown id
        // gives kinds.size(), and the check below keeps slot within due.
        const int slot = static_cast<int>(std::find_if(kinds.begin(), kinds.end(), [&](const MineKind& k) { return k.mine_id == d.mine_id; }) - kinds.begin());
        ASSERT_LT(slot, 6);
        EXPECT_NEAR(d.at, due[slot], 2.0 / 60) << "slot " << slot;
        EXPECT_GT(d.at, 3.0);  // ~60 px/s over hundreds of pixels
    }
}

TEST_F(CarrierFixture, OnShowCarriersSteerAroundEachOtherAndAllDeliverInBoundedTime) {
    field->set_on_show(true);
    set_chance(14, 100);
    double longest = 0;
    int sent = 0;
    for (int tick = 0; tick < 4; ++tick) {
        for (int i = 0; i < 6; ++i) {
            hub().random().queue(50);
            spawners[i]->produce();
            // Three from each of six slots over four ticks makes 72 carriers.
            sent += 3;
            longest = std::max(longest, expected_walk(*field, slot_positions[i]));
        }
        step(0.5);
    }
    EXPECT_GT(field->avoiding_count(), 20);
    const double started = elapsed;
    // Waits longer than the time allowed below: if the longest walk is 10 s, waiting stops at 25 s
    // while the limit is 21.5 s.
    walk_out(2 * longest + 5);
    EXPECT_EQ(field->carrier_count(), 0);
    EXPECT_EQ(static_cast<int>(deliveries.size()), sent);
    EXPECT_LE(elapsed - started, 2 * longest + 1.5);
}

TEST_F(CarrierFixture, SwitchingShowMidWalkKeepsEveryCarrier) {
    field->set_on_show(true);
    for (int i = 0; i < 6; ++i) {
        hub().random().queue(50);
        spawners[i]->produce();
    }
    // They steer round each other once they come near, on the way to the shared goal.
    for (int i = 0; i < 600 && field->avoiding_count() == 0; ++i) step(1.0 / 60.0);
    EXPECT_GT(field->avoiding_count(), 0);
    field->set_on_show(false);
    // Checked with no frame in between: going behind the view must end the steering at once.
    EXPECT_EQ(field->avoiding_count(), 0);
    step(1);
    field->set_on_show(true);
    walk_out();
    EXPECT_EQ(deliveries.size(), 6u);
}


// A carrier alone on its way has nobody to steer round: it walks its path plainly, and
// delivers as soon.
TEST_F(CarrierFixture, ALoneCarrierWalksPlainly) {
    field->set_on_show(true);
    hub().random().queue(50);
    spawners[0]->produce();
    ASSERT_EQ(field->carrier_count(), 1);
    const double expected = expected_walk(*field, slot_positions[0]), started = elapsed;
    int most_avoiding = 0;
    // The loop of walk_out() written out, so that the avoiding count can be sampled after every
    // frame.
    for (double t = 0; t < 60 && field->carrier_count() > 0; t += 1.0 / 60.0) {
        step(1.0 / 60.0);
        most_avoiding = std::max(most_avoiding, field->avoiding_count());
    }
    EXPECT_EQ(most_avoiding, 0);
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_NEAR(deliveries[0].at - started, expected, 2.0 / 60);
}

class WalledCarrierFixture : public CarrierFixture {
protected:
    void SetUp() override {
        // The base builds its open view first; it is then freed, and the single frame stepped
        // below lets the queued removal happen before the new view is added.
        CarrierFixture::SetUp();
        // A second view whose collection point is walled in by furniture.
        view->queue_free();
        step(0.02);
        spawners.clear();
        deliveries.clear();
        const engine::Vec2 g = CarrierField::collection_point;
        // Four strips 20 thick form a closed square ring round the goal, leaving 120 by 120 free
        // inside.
        build_view({{g.x - 80, g.y - 80, 160, 20}, {g.x - 80, g.y + 60, 160, 20}, {g.x - 80, g.y - 80, 20, 160}, {g.x + 60, g.y - 80, 20, 160}});
        // The base's listener went with the first view, so the new view needs its own.
        hub().events.get_ore_value.connect(view->life(), [this](int p, const MineKind& k, double v) {
            deliveries.push_back({p, k.mine_id, v, elapsed});
        });
    }
};

TEST_F(WalledCarrierFixture, UnreachableCollectionPointStillDeliversInBoundedTime) {
    EXPECT_FALSE(field->region().find_path(slot_positions[0], CarrierField::collection_point).reaches_goal);
    for (bool on_show : {false, true}) {
        deliveries.clear();
        field->set_on_show(on_show);
        set_chance(14, 100);
        hub().random().queue(50);
        spawners[0]->produce();
        hub().random().queue(50);
        spawners[1]->produce();
        // No path reaches the goal, so the bound uses the straight distance: 600 px at 60 px/s
        // would allow 2 * 10 + 2 = 22 s.
        const double bound = 2 * (CarrierField::collection_point - slot_positions[0]).length() / OreCarrier::walk_speed + 2;
        walk_out(bound);
        EXPECT_EQ(field->carrier_count(), 0) << "on show " << on_show;
        EXPECT_EQ(deliveries.size(), 6u) << "on show " << on_show;
    }
}

// Behind the view a carrier is no node; coming on show gives each one a node where its walk
// has got to, going behind again frees them, and every one still delivers once.
TEST_F(CarrierFixture, CarriersGetNodesOnlyWhileOnShow) {
    // Nodes already queued for deletion are left out, because they stay among the children until a
    // later frame.
    auto carrier_nodes = [&] {
        std::vector<OreCarrier*> out;
        for (auto& c : field->children())
            if (auto* carrier = dynamic_cast<OreCarrier*>(c.get()); carrier && !carrier->is_queued_for_deletion())
                out.push_back(carrier);
        return out;
    };
    for (int i = 0; i < 6; ++i) {
        hub().random().queue(50);
        spawners[i]->produce();
    }
    step(1.5);
    EXPECT_EQ(field->carrier_count(), 6);
    EXPECT_TRUE(carrier_nodes().empty());

    field->set_on_show(true);
    const auto shown = carrier_nodes();
    ASSERT_EQ(shown.size(), 6u);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i]->kind().mine_id, kinds[i].mine_id);
        EXPECT_EQ(shown[i]->value(), 10.0 * static_cast<double>(i + 1));
        // Where its walk has got to: on from its slot, at most a second and a half's walk.
        const double walked = (shown[i]->position - slot_positions[i]).length();
        // The distance is measured straight, so a path with bends gives less than was walked. At
        // 60 px/s, 1.5 s is 90 px of walking, and anything above 45 and up to 91 passes.
        EXPECT_GT(walked, 0.5 * 1.5 * OreCarrier::walk_speed) << "slot " << i;
        EXPECT_LE(walked, 1.5 * OreCarrier::walk_speed + 1) << "slot " << i;
    }
    step(0.5);
    field->set_on_show(false);
    EXPECT_TRUE(carrier_nodes().empty());
    EXPECT_EQ(field->carrier_count(), 6);
    walk_out();
    EXPECT_EQ(deliveries.size(), 6u);
    EXPECT_EQ(field->child_count(), 0);
}

}  // namespace
}  // namespace game::testing
