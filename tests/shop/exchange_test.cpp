// The star-coin exchange: prices in hours of the live output that rise with each purchase,
// payment and reward in one commit, and saves from before the exchange.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Currency.h"
#include "core/Mining.h"
#include "core/records/Adv.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/HubParts.h"
#include "shop/ExchangeRules.h"
#include "support/GameFixture.h"

namespace game::testing {
namespace {

// Record numbers count from 1, so a record's place in the table is its number less one.
constexpr int gas_record = first_exchange_record;  // the first exchange record gives gas

class ExchangeTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        boot_to_main_scene();
        // The hub's rate is replaced by one that reads the member below at each call. The screen's
        // prices and the direct buy_exchange calls then use the same output.
        game->hub().state.star_coin_rate = [this] { return rate; };
    }
    void set_coins(double coins) {
        change_player([coins](PlayerRecord& p) { p.star_coin = coins; });
    }
    double rate = 4;  // star coins a second: the first price, half an hour, is 7200
};

// The price is the rate times 1800 seconds times 1.15 for each earlier purchase, rounded, and
// never under exchange_least_price. At 4 a second the first costs 7200 and the second 8280; a rate
// that is not a number also gives the least price.
TEST_F(ExchangeTest, PriceIsHalfAnHourOfTheLiveOutputRisingWithEachPurchase) {
    struct Case {
        double rate;
        int bought;
        double price;
    };
    const Case cases[] = {
        {4, 0, 7200},
        {4, 1, std::round(7200 * 1.15)},
        {4, 10, std::round(7200 * std::pow(1.15, 10))},
        {1e6, 3, std::round(1.8e9 * std::pow(1.15, 3))},
        {0.01, 0, exchange_least_price},  // a new player's small output
        {NAN, 0, exchange_least_price},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(exchange_price(c.rate, c.bought), c.price) << c.rate << " " << c.bought;
}

TEST_F(ExchangeTest, APurchaseTakesThePriceGivesTheGoodsAndCountsInOneCommit) {
    // The offer is copied before the purchase, so the expected amount doesn't depend on the table
    // that the purchase rewrites.
    const Adv gas_offer = table<Adv>().at(gas_record - 1);
    ASSERT_EQ(gas_offer.get_id, gas_id);
    // Enough for one purchase and not for two: 10000 less 7200 leaves 2800, and the next price is
    // 8280.
    set_coins(10000);
    const double gas = player().gas;
    ASSERT_EQ(buy_exchange(shop_parts(game->hub()), gas_record, rate), ExchangeResult::bought);
    EXPECT_DOUBLE_EQ(player().star_coin, 10000 - 7200);
    EXPECT_DOUBLE_EQ(player().gas, gas + gas_offer.get_num);
    EXPECT_EQ(table<Adv>().at(gas_record - 1).use_counts, 1);
    // The second costs more; what is left is short of it: nothing changes.
    ASSERT_EQ(buy_exchange(shop_parts(game->hub()), gas_record, rate), ExchangeResult::short_of_coins);
    EXPECT_DOUBLE_EQ(player().star_coin, 10000 - 7200);
    EXPECT_DOUBLE_EQ(player().gas, gas + gas_offer.get_num);
    EXPECT_EQ(table<Adv>().at(gas_record - 1).use_counts, 1);
    // Records that are no exchange offer are refused.
    for (int record : {0, 1, 8, 99})
        EXPECT_EQ(buy_exchange(shop_parts(game->hub()), record, rate), ExchangeResult::no_offer) << record;
}

TEST_F(ExchangeTest, ASaveFromBeforeTheExchangeShowsItAndGetsItsRecordsAtTheFirstPurchase) {
    auto old = table<Adv>();
    // Cutting the table to its daily records makes it look like a save from before the exchange.
    old.resize(daily_adv_records);
    game->hub().tables.write(old);
    const auto offers = exchange_offers(shop_parts(game->hub()));
    ASSERT_EQ(offers.size(), 6u);
    for (const ExchangeOffer& o : offers) EXPECT_EQ(o.bought, 0);
    set_coins(1e6);
    // Buying the last offer is the hardest case, as the table has to grow over every exchange
    // record before it.
    const int last = offers.back().record;
    ASSERT_EQ(buy_exchange(shop_parts(game->hub()), last, rate), ExchangeResult::bought);
    const auto saved = table<Adv>();
    // The size equals the last record's number, so the records in between were added too, each
    // with a count of zero. Without them, number less one would no longer find the right record.
    ASSERT_EQ(saved.size(), static_cast<std::size_t>(last));
    for (int r = first_exchange_record; r < last; ++r) EXPECT_EQ(saved.at(r - 1).use_counts, 0) << r;
    EXPECT_EQ(saved.at(last - 1).use_counts, 1);
    EXPECT_EQ(exchange_offers(shop_parts(game->hub())).back().bought, 1);
}

TEST_F(ExchangeTest, TheShopOpensTheExchangeWhoseRowsBuyOrSayWhatIsShort) {
    ASSERT_TRUE(press("EnterShop"));
    advance(0.3);
    ASSERT_TRUE(press("ExchangeButton"));
    advance(0.5);
    ASSERT_TRUE(find("Exchange")->is_visible_in_tree());
    const std::string row = "ExchangeRow" + std::to_string(gas_record);
    // The label shows the shortened price: 4 times 1800 is 7200, written 7.2k. After one purchase
    // it has to follow to 8.28k.
    EXPECT_EQ(find_as<engine::Label>(row + "/ExchangePrice")->text, "7.2k");
    set_coins(100);
    // The button still takes a press when the coins are short, and answers with a message instead
    // of a purchase.
    ASSERT_TRUE(press(row + "/ExchangeBuyButton"));
    EXPECT_EQ(toasts().back(), "星币不足");
    EXPECT_DOUBLE_EQ(player().star_coin, 100);
    set_coins(10000);
    const double gas = player().gas;
    ASSERT_TRUE(press(row + "/ExchangeBuyButton"));
    EXPECT_GT(player().gas, gas);
    EXPECT_EQ(find_as<engine::Label>(row + "/ExchangeBought")->text, "已兑换 1 次");
    EXPECT_EQ(find_as<engine::Label>(row + "/ExchangePrice")->text, "8.28k");
}

}  // namespace
}  // namespace game::testing
