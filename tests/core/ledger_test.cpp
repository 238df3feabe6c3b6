/*
 * Checks the currency ledger and the number texts shown with it. The ledger tests set balances by
 * saving a changed player record, go through is_update_currency, then compare the record, the
 * update_currency events and the store's write count. A refused change must leave both the balance
 * and the events alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <limits>

#include "core/Currency.h"
#include "core/NumberFormat.h"
#include "core/SaveStore.h"
#include "core/records/Ore.h"
#include "core/records/PlayerRecord.h"
#include "support/GameFixture.h"

namespace game {
namespace {

TEST(NumberFormat, ShortFormLadder) {
    struct Case { double in; const char* out; };
    // The unit is picked before rounding to two decimals, so 999.999 reads 1000 and 1e6 - 1 reads
    // 1000k, not 1m. Negative numbers are not shortened. The ladder ends with an at 1e54, and 1e57
    // already reads as infinite.
    const Case cases[] = {
        {0, "0"}, {999, "999"}, {999.999, "1000"}, {1e3, "1k"}, {1.5e3, "1.5k"}, {1e6 - 1, "1000k"},
        {1.234567e6, "1.23m"}, {1e9, "1b"}, {1e12, "1t"}, {1e15, "1aa"}, {2.5e18, "2.5ab"},
        {1e54, "1an"}, {1e57, "无穷大"}, {-5, "-5"}, {-12345, "-12345"}, {12.5, "12.5"}, {2.999, "3"},
    };
    for (const auto& c : cases) EXPECT_EQ(currency_unit_mapping(c.in), c.out) << c.in;
}

TEST(NumberFormat, TwoDecimalForm) {
    EXPECT_EQ(two_decimal(3), "3");
    EXPECT_EQ(two_decimal(1.234), "1.23");
    // Rounds to zero from below, and the minus sign must not survive.
    EXPECT_EQ(two_decimal(-0.001), "0");
    EXPECT_EQ(two_decimal(-2.5), "-2.5");
}

class LedgerTest : public testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        boot_to_main_scene();
        clear_records();
    }
    void set_gas(double v) {
        PlayerRecord p = player();
        p.gas = v;
        game->hub().save_player(p);
    }
};

TEST_F(LedgerTest, SpendsExactlyTheBalanceButNeverMore) {
    set_gas(10);
    EXPECT_TRUE(game->hub().is_update_currency(gas_id, opt_spend, 10));
    EXPECT_EQ(player().gas, 0);
    set_gas(9.5);
    // The successful spend above announced itself; clearing lets the empty check below speak for
    // the refused one alone.
    clear_records();
    EXPECT_FALSE(game->hub().is_update_currency(gas_id, opt_spend, 10));
    EXPECT_EQ(player().gas, 9.5);
    EXPECT_TRUE(events_named("update_currency").empty());
}

// What counts things is whole: a fraction coming in is rounded down, coins keep theirs,
// and a save from before the rule is rounded once at the next login, with a log line.
TEST_F(LedgerTest, CountedCurrenciesStayWhole) {
    PlayerRecord p = player();
    p.star_dust = 0;
    p.star_coin = 0;
    game->hub().save_player(p);
    EXPECT_TRUE(game->hub().is_update_currency(star_dust_id, opt_add, 3.7));
    EXPECT_TRUE(game->hub().is_update_currency(star_coin_id, opt_add, 2.5));
    EXPECT_EQ(player().star_dust, 3);
    EXPECT_EQ(player().star_coin, 2.5);

    // Sets up a save as it stood before the rule. The gas is already whole and the coins may keep
    // fractions, so both must come through unchanged.
    change_player([](PlayerRecord& old) {
        old.star_dust = 361.85;
        old.gene1_frag = 3.15;
        old.gas = 9;
        old.star_coin = 3250.47;
    });
    // The rounding happens at login, so a second game has to boot on this save before it can be
    // seen.
    make_game();
    boot_to_main_scene();
    EXPECT_EQ(player().star_dust, 361);
    EXPECT_EQ(player().gene1_frag, 3);
    EXPECT_EQ(player().gas, 9);
    EXPECT_EQ(player().star_coin, 3250.47);
    const auto lines = log_lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("counted balances held fractions") != std::string::npos; }));
}

TEST_F(LedgerTest, AddingZeroStillSavesAndAnnounces) {
    int heard_id = 0;
    double heard_sum = -1;
    engine::Node anchor;
    game->hub().events.update_currency.connect(anchor.life(), [&](int id, double sum) {
        heard_id = id;
        heard_sum = sum;
    });
    // Read right before the call, so the check below demands exactly one write, even though the
    // balance does not change.
    const int writes = game->hub().store().write_count();
    EXPECT_TRUE(game->hub().is_update_currency(star_dust_id, opt_add, 0));
    EXPECT_EQ(game->hub().store().write_count(), writes + 1);
    EXPECT_EQ(heard_id, star_dust_id);
    EXPECT_EQ(heard_sum, player().star_dust);
}

TEST_F(LedgerTest, RefusesBadIdsCodesAndAmounts) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case { int id; int op; double num; };
    // In order: ids just outside 1 to 13, an unknown operation, a negative amount for each
    // operation, NaN and infinity. A negative spend let through would raise the balance.
    const Case cases[] = {{0, 0, 1}, {14, 0, 1}, {1, 2, 1}, {1, 0, -1}, {1, 1, -1}, {1, 0, nan}, {1, 0, inf}};
    const PlayerRecord before = player();
    for (const auto& c : cases) EXPECT_FALSE(game->hub().is_update_currency(c.id, c.op, c.num)) << c.id << " " << c.op << " " << c.num;
    EXPECT_EQ(player().star_coin, before.star_coin);
    EXPECT_TRUE(events_named("update_currency").empty());
}

TEST_F(LedgerTest, NamesAndColours) {
    EXPECT_EQ(Mining::_currency_type(1), "星币");
    EXPECT_EQ(Mining::_currency_type(13), "积分");
    EXPECT_EQ(Mining::_currency_type(14), "");
    EXPECT_EQ(Mining::_role_type(0), "近程");
    EXPECT_EQ(Mining::_role_type(1), "远程");
    EXPECT_EQ(Mining::_role_type(2), "");
    auto ores = table<Ore>();
    // An empty table would let the loop below pass without comparing anything.
    ASSERT_FALSE(ores.empty());
    for (const Ore& o : ores) {
        const std::string wrapped = game->hub()._ore_color(o.ore_id, "x");
        EXPECT_EQ(wrapped, "[color=" + Mining::quality_color(o.ore_quality) + "]x[/color]");
    }
    // An id without an ore gives an empty string, not the text left uncoloured.
    EXPECT_EQ(game->hub()._ore_color(0, "x"), "");
}

}  // namespace
}  // namespace game
