/*
 * Harvest and star-dust events are emitted on a booted menu, and the Drop nodes that appear under
 * the currency bar are followed until they land. Tests that need a known count or direction queue
 * the random draws before the event, because the first coin is made during the emit itself. Time
 * then moves by fixed amounts, so the checks between steps pin the gap between drops, the length
 * of the flight and the moment of landing. The coin ranges by amount are also checked directly,
 * with no game running.
 */
#include <numbers>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "MenuFixture.h"
#include "core/Currency.h"
#include "mining/CurrencyBar.h"
#include "mining/CurrencyItem.h"
#include "mining/Drop.h"

namespace game {
namespace {

using std::numbers::pi;

class DropTest : public testing::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        boot_menu({});
    }
    // A drop that has landed may still hang under its parent until it is deleted, so drops already
    // queued for deletion are left out of the count.
    std::vector<Drop*> drops() {
        std::vector<Drop*> out;
        for (auto& c : menu()->currency_bar()->drops().children())
            if (auto* d = dynamic_cast<Drop*>(c.get()); d && !d->is_queued_for_deletion()) out.push_back(d);
        return out;
    }
    int effects_named(const std::string& name) {
        const auto fx = played_effects();
        return static_cast<int>(std::count(fx.begin(), fx.end(), name));
    }
};

TEST(CoinDropRange, ByHarvestAmount) {
    struct Case {
        double amount;
        int lo, hi;
    };
    // The amounts sit on both sides of each threshold: 9.99 still gives 2 to 3 coins and 10 gives
    // 4 to 6. The last range has no upper end, so 1e30 is drawn like 10000.
    for (const Case& c : {Case{0, 2, 3}, Case{9.99, 2, 3}, Case{10, 4, 6}, Case{9999.99, 4, 6}, Case{10000, 6, 8},
                          Case{1e30, 6, 8}}) {
        EXPECT_EQ(coin_drop_range(c.amount), std::make_pair(c.lo, c.hi)) << c.amount;
    }
}

TEST_F(DropTest, CoinCountIsDrawnFromTheAmountsRange) {
    struct Case {
        double amount;
        double queued;
        int coins;
    };
    // Queued draws outside the range land on its ends, which shows the range asked for.
    for (const Case& c : {Case{10, 0, 4}, Case{10, 100, 6}, Case{10000, 0, 6}, Case{10000, 100, 8},
                          Case{9999, 100, 6}, Case{9, 100, 3}}) {
        SCOPED_TRACE(c.amount);
        game->random().queue(c.queued);
        game->hub().events.harvest.emit(c.amount);
        advance(0.75);  // every coin made (0.1 s apart), none landed yet
        EXPECT_EQ(static_cast<int>(drops().size()), c.coins);
        // The eighth coin leaves at 0.7 s and needs less than 1.15 s to land, so 1.95 s in all
        // empties the bar before the next case.
        advance(1.2);
        EXPECT_TRUE(drops().empty());
    }
}

TEST_F(DropTest, CoinsLeaveOneAfterAnotherFromTheBirthPoint) {
    // An amount of 50 allows 4 to 6 coins, so a draw of 5 stands. They leave at 0, 0.1, 0.2, 0.3
    // and 0.4 s.
    game->random().queue(5);
    game->hub().events.harvest.emit(50);
    EXPECT_EQ(drops().size(), 1u);
    advance(0.1);
    EXPECT_EQ(drops().size(), 2u);
    advance(0.3);
    EXPECT_EQ(drops().size(), 5u);
    const engine::Vec2 birth = find("ButtonUI/CoinBronPoint")->global_position();
    for (Drop* d : drops()) EXPECT_EQ(d->path().start(), birth);
}

TEST_F(DropTest, FlightBouncesAlongTheArcThenLandsOnTheCounter) {
    // Count 2, then the first coin's angle and distance: straight down, 100 away.
    for (double v : {2.0, pi / 2, 100.0}) game->random().queue(v);
    game->hub().events.harvest.emit(5);
    ASSERT_EQ(drops().size(), 1u);
    Drop* coin = drops().front();
    const engine::Vec2 c = find("ButtonUI/CoinBronPoint")->global_position();
    EXPECT_NEAR(coin->end_point().x, c.x, 1e-9);
    EXPECT_NEAR(coin->end_point().y, c.y + 100, 1e-9);

    const auto& pts = coin->path().points();
    ASSERT_EQ(pts.size(), 20u);
    const engine::Vec2 control{c.x, c.y - 200}, end{c.x, c.y + 100};
    for (int k = 0; k < 20; ++k) {
        const double t = k / 20.0, u = 1 - t;
        // This is a quadratic Bezier curve whose control point lies 200 above the start. The last
        // sample is t = 0.95, where y is c.y - 200 * 0.095 + 100 * 0.9025 = c.y + 71.25.
        const engine::Vec2 want = c * (u * u) + control * (2 * u * t) + end * (t * t);
        EXPECT_NEAR(pts[k].x, want.x, 1e-9) << k;
        EXPECT_NEAR(pts[k].y, want.y, 1e-9) << k;
    }
    EXPECT_LT(pts.back().y, end.y);  // stops short of the end point

    const engine::Vec2 counter = menu()->currency_bar()->counter_point(star_coin_id);
    EXPECT_EQ(coin->counter_point(), counter);
    // Taken while the coin exists, because the coin pointer must not be used once it has landed.
    engine::Life alive = coin->life();
    std::optional<engine::Vec2> landed_at;
    coin->landed.connect([&] { landed_at = coin->follower()->position; });
    advance(0.8);
    EXPECT_EQ(coin->follower()->progress(), 1.0);
    EXPECT_NEAR(coin->follower()->position.x, pts.back().x, 1e-6);
    EXPECT_NEAR(coin->follower()->position.y, pts.back().y, 1e-6);
    // The path ends at 0.8 s and the way to the counter follows: not landed at 1.05 s, landed by
    // 1.15 s.
    advance(0.25);
    EXPECT_FALSE(landed_at.has_value());
    advance(0.1);
    ASSERT_TRUE(landed_at.has_value());
    EXPECT_NEAR(landed_at->x, counter.x, 1e-9);
    EXPECT_NEAR(landed_at->y, counter.y, 1e-9);
    EXPECT_TRUE(alive.expired());
}

TEST_F(DropTest, StarDustFlowsIntoItsCounterWithASoundAfterEachPause) {
    game->hub().events.play_star_dust.emit({300, 700});
    EXPECT_EQ(drops().size(), 1u);
    EXPECT_EQ(effects_named("StarDustDrop"), 0);
    advance(0.1);
    EXPECT_EQ(effects_named("StarDustDrop"), 1);
    // The sound trails its drop by one pause: drops come at 0 to 0.4 s and sounds at 0.1 to 0.5 s,
    // so 0.55 s has five of both.
    advance(0.45);
    EXPECT_EQ(drops().size(), 5u);
    EXPECT_EQ(effects_named("StarDustDrop"), 5);
    const engine::Vec2 counter = menu()->currency_bar()->counter_point(star_dust_id);
    for (Drop* d : drops()) {
        EXPECT_EQ(d->path().start(), engine::Vec2(300, 700));
        EXPECT_EQ(d->counter_point(), counter);
    }
    // The counter point is the star-dust icon on the bar.
    auto* item = menu()->currency_bar()->item(star_dust_id);
    EXPECT_TRUE(item->global_rect().contains(counter));
}

}  // namespace
}  // namespace game
