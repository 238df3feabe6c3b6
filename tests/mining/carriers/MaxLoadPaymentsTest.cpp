// A long run at the top of the game pays what it paid before carriers behind the view
// stopped being nodes and the crowd on show was capped: planets never on show to the last
// digit, planets once on show the same ores in a walk's different order, and on the planet
// on show every ore sent is delivered or still walking.
#include <cstdio>
#include <map>
#include <string>

#include "core/records/MineKind.h"
#include "mining/CarrierField.h"
#include "support/GameFixture.h"
#include "support/MaxLoadSave.h"

namespace game::testing {
namespace {

struct Paid {
    int count = 0;
    double sum = 0;
};

constexpr int shown_at_the_end = 10;
bool ever_on_show(int planet) { return planet == 1 || planet == 3 || planet == shown_at_the_end; }

class MaxLoadPayments : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        make_game();
        write_max_load(game->hub());
        boot_to_main_scene();
        game->hub().events.get_ore_value.connect(game->tree().root().life(), [this](int planet, const MineKind&, double v) {
            paid[planet].count += 1;
            paid[planet].sum += v;
        });
        game->hub().events.show_output_tip.connect(game->tree().root().life(), [this](int planet, engine::Vec2, double) {
            sent[planet] += 1;
        });
    }
    int walking(int planet) {
        auto* field = find_as<CarrierField>("PlanetView" + std::to_string(planet) + "/Carriers");
        return field ? field->carrier_count() : -1;
    }
    std::map<int, Paid> paid;
    std::map<int, int> sent;
};

std::string figures(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

TEST_F(MaxLoadPayments, TwoMinutesWithTheViewSwitchedPayAsBefore) {
    advance(50);
    game->hub().events.alter_mineral_order.emit(3);  // another planet comes to the front
    advance(40);
    game->hub().events.alter_mineral_order.emit(shown_at_the_end);
    advance(30);
    const double coins = player().star_coin, pool = paid[shown_at_the_end].sum;
    ASSERT_TRUE(press("PlanetView10/HarvestButton"));
    EXPECT_EQ(figures(player().star_coin), figures(coins + pool)) << "the harvest pays the pool";
    advance(0.1);

    // Written out from a run of the build before the change, walked again once carriers went
    // round the slots' names and buttons (longer walks: a few ores of each planet still on
    // their way at the end; the planet on show at the end delivered 1646 ores, 95128883.752656475
    // coins, then).
    const std::map<int, Paid> expected = {
        {1, {1691, 305745.49627725472}},  {2, {1668, 524799.34752943413}},  {3, {1660, 830808.70576944097}},
        {4, {1688, 1074623.3739641956}},  {5, {1685, 517921.932635643}},    {6, {1671, 812710.20917987206}},
        {7, {1711, 28541047.392782193}},  {8, {1691, 50008091.077127397}},  {9, {1693, 78659728.309548303}},
        {10, {1646, 95128883.752656475}},
    };
    ASSERT_EQ(paid.size(), expected.size());
    for (const auto& [planet, want] : expected) {
        const Paid& got = paid[planet];
        EXPECT_EQ(sent[planet], got.count + walking(planet)) << "planet " << planet;
        if (planet == shown_at_the_end) continue;
        EXPECT_EQ(got.count, want.count) << "planet " << planet;
        if (ever_on_show(planet)) {
            EXPECT_NEAR(got.sum, want.sum, want.sum * 1e-14) << "planet " << planet;
        } else {
            EXPECT_EQ(figures(got.sum), figures(want.sum)) << "planet " << planet;
        }
    }
}

}  // namespace
}  // namespace game::testing
