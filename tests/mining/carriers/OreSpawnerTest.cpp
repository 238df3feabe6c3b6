/*
 * Checks what a spawner does on each produce(): how one roll and the two chances decide the number
 * of carriers, where these stand, what value they carry and which tip each raises. Chances are set
 * through the buff records, so the way from saved table to roll is covered as well. The last tests
 * look at the burst over the mine and at spawners that lack a field or a picture. Every produce()
 * here has its roll queued first, which keeps the outcome fixed.
 */
#include "engine/gfx/AnimatedSprite.h"
#include "mining/carriers/CarrierFixture.h"
#include "core/records/Intensify.h"

namespace game::testing {
namespace {

struct RollCase {
    double double_percent, triple_percent;
    // Carriers expected for rolls lo..hi.
    struct Span {
        int lo, hi, carriers;
    };
    // Together the spans cover 1 to 100 without gaps, so every roll is tried in every case.
    std::vector<Span> spans;
};

TEST_F(CarrierFixture, RollDecidesHowManyCarriersGoOut) {
    // Doubles take the lowest rolls and triples the highest: 10% and 5% give 1 to 10 and 96 to
    // 100. Where they overlap the double wins, so with 60% and 60% the rolls 41 to 60 are doubles
    // and triples keep 61 to 100. For 57%, 0.57 * 100 falls just under 57 in floating point, and
    // cutting that off would lose roll 57.
    const std::vector<RollCase> cases = {
        {10, 0, {{1, 10, 2}, {11, 100, 1}}},
        {10, 5, {{1, 10, 2}, {11, 95, 1}, {96, 100, 3}}},
        {60, 60, {{1, 60, 2}, {61, 100, 3}}},
        {0, 0, {{1, 100, 1}}},
        {57, 0, {{1, 57, 2}, {58, 100, 1}}},  // no rounding slip at a percent that has no exact fraction
    };
    OreSpawner& s = *spawners[0];
    for (const RollCase& rc : cases) {
        set_chance(13, rc.double_percent);
        set_chance(14, rc.triple_percent);
        EXPECT_DOUBLE_EQ(s.double_chance(), rc.double_percent / 100);
        EXPECT_DOUBLE_EQ(s.triple_chance(), rc.triple_percent / 100);
        for (const auto& span : rc.spans)
            for (int r = span.lo; r <= span.hi; ++r) {
                // No frame runs in these loops, so carriers pile up in the field and only the
                // difference counts.
                const int before = field->carrier_count();
                hub().random().queue(r);
                s.produce();
                ASSERT_EQ(field->carrier_count() - before, span.carriers)
                    << "double " << rc.double_percent << "% triple " << rc.triple_percent << "% roll " << r;
            }
    }
}

TEST_F(CarrierFixture, CarriersStandShiftedAndEachRaisesAnOutputTip) {
    std::vector<engine::Vec2> tips;
    std::vector<double> tip_values;
    int before_count = 0;
    hub().events.show_output_tip.connect(view->life(), [&](int planet, engine::Vec2 at, double v) {
        EXPECT_EQ(planet, planet_id);
        tips.push_back(at);
        tip_values.push_back(v);
        // Raised right after each carrier is placed: the carrier is already there.
        EXPECT_EQ(field->carrier_count(), static_cast<int>(tips.size()) + before_count);
    });
    set_chance(13, 50);
    set_chance(14, 50);
    const engine::Vec2 from = spawners[3]->global_position();
    // The listener adds this to the number of tips so far, so it is taken anew, and tips emptied,
    // before each produce().
    before_count = field->carrier_count();
    hub().random().queue(1);
    spawners[3]->produce();
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(tips[0], from + engine::Vec2(-30, 0));
    EXPECT_EQ(tips[1], from + engine::Vec2(30, 0));

    tips.clear();
    tip_values.clear();
    before_count = field->carrier_count();
    hub().random().queue(100);
    spawners[3]->produce();
    ASSERT_EQ(tips.size(), 3u);
    EXPECT_EQ(tips[0], from + engine::Vec2(-60, 0));
    EXPECT_EQ(tips[1], from);
    EXPECT_EQ(tips[2], from + engine::Vec2(60, 0));
    for (double v : tip_values) EXPECT_EQ(v, spawners[3]->mine_value);  // every carrier carries the full value
}

TEST_F(CarrierFixture, ChancesCountOnlyBuffsOfThePlanetGrade) {
    auto table = hub().tables.read<Intensify>();
    for (Intensify& r : table)
        if (r.intensify_type == 13) {
            // Level 1 is the initial value alone, so level 3 adds two steps.
            r.intensify_unlock_level = 3;  // initial + 2 x per level
            if (r.quality != 2) r.intensify_initial_val = 1000;  // must not count on a grade-2 planet
        }
    hub().tables.write(table);
    OreSpawner& s = *spawners[0];
    // No signal is emitted after the write; setting the source has to be enough for the new
    // records and grade to count.
    s.set_source(kinds[0], 5, 2);
    double want = 0;
    for (const Intensify& r : table)
        if (r.intensify_type == 13 && r.quality == 2) want += r.intensify_initial_val + 2 * r.intensify_lv_val;
    // Without this, a table lacking such records would let 0 match 0.
    EXPECT_GT(want, 0);
    EXPECT_NEAR(s.double_chance(), want / 100, 1e-12);
    EXPECT_EQ(s.triple_chance(), 0);
}

TEST_F(CarrierFixture, BurstPlaysAndSquashesTheMinePicture) {
    OreSpawner& s = *spawners[1];
    auto* burst = dynamic_cast<engine::AnimatedSprite*>(s.find_child("KuangAnima"));
    ASSERT_NE(burst, nullptr);
    EXPECT_FALSE(burst->visible);
    engine::Node* photo = s.parent()->find_child("MinePhoto");
    hub().random().queue(50);
    s.produce();
    EXPECT_TRUE(burst->visible);
    EXPECT_TRUE(burst->is_playing());
    EXPECT_DOUBLE_EQ(photo->scale.y, 0.85);
    EXPECT_DOUBLE_EQ(photo->scale.x, 1);
    // Nine frames, by which time the picture is back at full height.
    step(0.15);
    EXPECT_NEAR(photo->scale.y, 1, 1e-9);
    step(2);
    EXPECT_FALSE(burst->visible);
}

TEST_F(CarrierFixture, SpawnerWithoutPictureOrFieldKeepsGoing) {
    auto* lone = game->tree().root().add<engine::Node>("Elsewhere");
    auto* s = lone->add<OreSpawner>(hub().events, hub().tables, hub().art(), hub().log(), hub().random());
    s->set_source(kinds[0], 1, 1);
    s->mine_value = 4;
    // Drops the lines logged during set-up, so the count below covers these two produce() calls
    // alone.
    clear_records();
    hub().random().queue(50);
    s->produce();
    hub().random().queue(50);
    s->produce();
    int told = 0;
    for (auto& line : log_lines()) told += line.find("no carrier field") != std::string::npos;
    EXPECT_EQ(told, 1);  // said once, not at every tick
    // The fixture's field is in the same tree, yet a spawner outside its view must not send
    // carriers there.
    EXPECT_EQ(field->carrier_count(), 0);

    // A slot without its picture still sends ore.
    spawners[0]->parent()->find_child("MinePhoto")->queue_free();
    // One frame, so the queued removal of the picture is done before the spawner produces.
    step(0.02);
    hub().random().queue(50);
    spawners[0]->produce();
    EXPECT_EQ(field->carrier_count(), 1);
}

}  // namespace
}  // namespace game::testing
