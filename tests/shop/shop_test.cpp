/*
 * Drives the shop dialog as a player would and checks what each offer costs, what it pays and how
 * its daily cap is shown. Tests prepare the player or the Adv records, press a tile's button and,
 * for video offers, emit the result codes by hand on the scripted SDK. The outcome is read from
 * the records as well as from the labels. Offers count from 1 and rows of the Adv table from 0,
 * with row 6 holding the claims of the video tiers. The Android case has its own fixture, because
 * setting up the ad service depends on the platform.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Mining.h"
#include "core/NumberFormat.h"
#include "core/VideoReward.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "shop/OfferTile.h"
#include "shop/Shop.h"
#include "support/GameFixture.h"

namespace game::testing {
namespace {

class ShopTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        boot_to_main_scene();
    }
    void open_shop() {
        ASSERT_TRUE(press("EnterShop"));
        advance(0.3);
    }
    // Leaves through the shadow and waits out the slide before pressing EnterShop, so the new
    // opening does not start while the old one is still closing.
    void reopen_shop() {
        press_at(375, 1300);  // the shadow below the main section
        advance(0.3);
        open_shop();
    }
    std::string offer_path(int k, const std::string& part) { return "Shop/Offer" + std::to_string(k) + "/" + part; }
    engine::Button* price_button(int k) { return find_as<engine::Button>(offer_path(k, "SingleStoreButton")); }
    std::string text_of(const std::string& path) {
        auto* l = find_as<engine::Label>(path);
        // A missing label gives a text no offer uses, so the comparison fails with a readable
        // value instead of following a null pointer.
        return l ? l->text : "<none>";
    }
    // k counts as on the tiles, so offer 3 is row 2.
    int uses(int k) { return table<Adv>().at(static_cast<std::size_t>(k - 1)).use_counts; }
    // Reads the table, changes one row and writes everything back, so the other offers keep their
    // counts.
    void set_uses(int k, int n) {
        auto t = table<Adv>();
        t.at(static_cast<std::size_t>(k - 1)).use_counts = n;
        game->hub().tables.write(t);
    }
    void set_gas(double gas) {
        change_player([gas](PlayerRecord& p) { p.gas = gas; });
    }
    // Plays the SDK's part after a video request. In these tests 200 leads to the video being
    // shown, 205 means it was watched and pays, and 500 is a failure that pays nothing.
    void watch(int code) { sdk().ad_result.emit(code); }
    // Both halves are needed: the text that replaces the button has to show, and the button itself
    // has to be gone.
    bool sold_out(int k) {
        return find(offer_path(k, "GetDesc"))->is_visible_in_tree() && !price_button(k)->is_visible_in_tree();
    }
};

TEST_F(ShopTest, OpeningShowsTheSixOffersWithTheirPricesAndCaps) {
    open_shop();
    struct Expect {
        int k;
        std::string button;
        std::string counts;
    };
    const Expect expected[] = {{1, "免费", "每日: 0/1"},     {2, "广告获取", "每日: 0/3"}, {3, "今日免费", "每日: 0/3"},
                               {4, "广告获取", "每日: 0/3"}, {5, "瓦斯x5", "每日: 0/2"},   {6, "瓦斯x5", "每日: 0/2"}};
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.k);
        ASSERT_NE(price_button(e.k), nullptr);
        EXPECT_EQ(price_button(e.k)->text, e.button);
        EXPECT_FALSE(price_button(e.k)->is_disabled());
        EXPECT_EQ(text_of(offer_path(e.k, "CountsDesc")), e.counts);
        EXPECT_FALSE(find(offer_path(e.k, "GetDesc"))->is_visible_in_tree());
    }
    // The seventh row belongs to the video tiers below the tiles, so it must not turn up as an
    // offer.
    EXPECT_EQ(find("Shop/Offer7"), nullptr);
    EXPECT_EQ(text_of("SumAdvDesc"), "每日累计观看广告数量: 0/10");
    EXPECT_TRUE(find_as<engine::Button>("SumAdvButton")->is_disabled());
    EXPECT_FALSE(find("MaxDesc")->is_visible_in_tree());
}

TEST_F(ShopTest, AFreeOfferPaysOnceADayAndShowsItsCapAfterwards) {
    open_shop();
    const double dust = player().star_dust;
    clear_records();
    ASSERT_TRUE(press(offer_path(1, "SingleStoreButton")));
    EXPECT_DOUBLE_EQ(player().star_dust, dust + 30);
    EXPECT_EQ(uses(1), 1);
    EXPECT_EQ(events_named("send_reward_msg").size(), 1u);
    EXPECT_TRUE(sold_out(1));
    EXPECT_EQ(text_of(offer_path(1, "CountsDesc")), "每日: 1/1");
    // The cap has to hold for a new opening as well, not just for the tile that was pressed.
    reopen_shop();
    EXPECT_TRUE(sold_out(1));
}

TEST_F(ShopTest, AGasOfferTakesFiveGasOrToastsAndChangesNothing) {
    open_shop();
    // Half a unit below the price of 5, so the purchase has to be refused whole: no gas taken, no
    // box given, no use counted.
    set_gas(4.5);
    const double boxes = player().mid_box;
    ASSERT_TRUE(press(offer_path(6, "SingleStoreButton")));
    EXPECT_EQ(toasts(), std::vector<std::string>{"瓦斯不足"});
    EXPECT_DOUBLE_EQ(player().gas, 4.5);
    EXPECT_DOUBLE_EQ(player().mid_box, boxes);
    EXPECT_EQ(uses(6), 0);
    EXPECT_FALSE(price_button(6)->is_disabled());

    // 12 gas covers both uses of the day: 7 is left after the first and 2 after the second, which
    // also reaches the cap of 2.
    set_gas(12);
    ASSERT_TRUE(press(offer_path(6, "SingleStoreButton")));
    EXPECT_DOUBLE_EQ(player().gas, 7);
    EXPECT_DOUBLE_EQ(player().mid_box, boxes + 1);
    EXPECT_EQ(uses(6), 1);
    ASSERT_TRUE(press(offer_path(6, "SingleStoreButton")));
    EXPECT_DOUBLE_EQ(player().gas, 2);
    EXPECT_TRUE(sold_out(6));
}

TEST_F(ShopTest, OutputOffersPayTwoHoursOfOutputAtMostWhatTheLastTwoHoursBrought) {
    struct Case {
        const char* what;
        double earned;  // in the last two hours of play
        double paid;
        const char* line;
    };
    // The first mine's output reported at 12.5 coins per second: two hours are 90k.
    const Case cases[] = {
        {"the last two hours brought more", 1e6, 12.5 * 2 * 60 * 60, "两小时产出"},
        {"they brought 40k", 40000, 40000, "近两小时收益"},
        {"a new player's floor", 5, video_coin_floor, "近两小时收益"},
    };
    game->hub().events.avg_time_output.emit(1, 0, 12.5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces the hub's source of recent earnings before the shop opens, so the titles are
        // worked out from this case. The capture copies the number, so the function does not
        // depend on the loop variable.
        game->hub().state.recent_star_coin_earned = [earned = c.earned](double) { return earned; };
        open_shop();
        EXPECT_EQ(text_of(offer_path(2, "OfferTitle")), currency_unit_mapping(c.paid) + "星币");
        EXPECT_EQ(text_of(offer_path(5, "OfferTitle")), currency_unit_mapping(c.paid) + "星币");
        EXPECT_EQ(text_of(offer_path(5, "OfferAmount")), c.line);
        set_gas(5);
        // The loop buys three times but offer 5 allows two uses a day, so the count goes back to 0
        // in each pass, and the gas is set to exactly one price.
        set_uses(5, 0);
        const double coins = player().star_coin;
        ASSERT_TRUE(press(offer_path(5, "SingleStoreButton")));
        EXPECT_DOUBLE_EQ(player().star_coin, coins + c.paid);
        press_at(375, 1300);
        advance(0.5);
    }
}

TEST_F(ShopTest, TheGasOfferIsFreeOnceADayThenAsksForAVideo) {
    open_shop();
    const double gas = player().gas;
    ASSERT_TRUE(press(offer_path(3, "SingleStoreButton")));
    EXPECT_EQ(sdk().last_reward_name, "") << "no video for the first gas of the day";
    EXPECT_DOUBLE_EQ(player().gas, gas + 5);
    EXPECT_EQ(uses(3), 1);
    EXPECT_EQ(price_button(3)->text, "广告获取");
    ASSERT_TRUE(press(offer_path(3, "SingleStoreButton")));
    EXPECT_EQ(sdk().last_reward_name, "商店3");
    EXPECT_DOUBLE_EQ(player().gas, gas + 5) << "the second asks for a video first";
    // More than 24 hours on, so the date has changed whatever hour the game started at. The clock
    // moves before the pause and resume, because the new day is noticed on resume.
    game->fake_clock()->set(start_time + 26 * 3600);
    game->notice(engine::AppNotice::Pause);
    game->notice(engine::AppNotice::Resume);
    advance(0.5);
    EXPECT_EQ(uses(3), 0);
    EXPECT_EQ(price_button(3)->text, "今日免费") << "a new day brings the free gas back";
}

TEST_F(ShopTest, AVideoOfferPaysOnlyForAWatchedVideoUnderItsOwnTag) {
    set_uses(3, 1);  // today's free gas taken
    open_shop();
    const double gas = player().gas;
    ASSERT_TRUE(press(offer_path(3, "SingleStoreButton")));
    EXPECT_EQ(sdk().last_reward_name, "商店3");
    // The SDK's result carries only a code, so this tag is what tells a waiting tile that the
    // video was its own.
    EXPECT_EQ(game->hub().ad_reward, "商店3");
    EXPECT_EQ(sdk().ad_inits, 0);  // the shop initialises the service itself, on Android only
    // The button stays disabled while the request is out, so a second press can't send another.
    // The 200 frees it, but payment waits for the 205.
    EXPECT_TRUE(price_button(3)->is_disabled());
    watch(200);
    EXPECT_EQ(sdk().ad_shows, 1);
    EXPECT_FALSE(price_button(3)->is_disabled());
    watch(205);
    EXPECT_DOUBLE_EQ(player().gas, gas + 5);
    EXPECT_EQ(uses(3), 2);
    EXPECT_EQ(player().sum_adv_counts, 1);
    // A failed video pays nothing and leaves the button usable.
    ASSERT_TRUE(press(offer_path(3, "SingleStoreButton")));
    watch(500);
    EXPECT_EQ(toasts(), std::vector<std::string>{"广告加载失败"});
    EXPECT_DOUBLE_EQ(player().gas, gas + 5);
    EXPECT_EQ(uses(3), 2);
    EXPECT_FALSE(price_button(3)->is_disabled());
    // Two tiles waiting: only the one whose tag was set last acts.
    ASSERT_TRUE(press(offer_path(3, "SingleStoreButton")));
    // Offer 4 overwrites the tag set by offer 3, so the single 205 takes offer 4 from 0 to 1 use
    // and leaves offer 3 at 2.
    ASSERT_TRUE(press(offer_path(4, "SingleStoreButton")));
    watch(205);
    EXPECT_EQ(uses(3), 2);
    EXPECT_EQ(uses(4), 1);
}

TEST_F(ShopTest, AVideoWatchedPastTheDailyCapPaysNothing) {
    open_shop();
    const double gas = player().gas;
    // Started with one use left; another copy of the tile used it meanwhile.
    set_uses(3, 2);
    reopen_shop();
    ASSERT_TRUE(press(offer_path(3, "SingleStoreButton")));
    // Fills the cap while the request is out. The tile has to look at the count again when the
    // result arrives; a check made only at the press would pay a fourth time.
    set_uses(3, 3);
    watch(205);
    EXPECT_DOUBLE_EQ(player().gas, gas);
    EXPECT_EQ(uses(3), 3);
    EXPECT_TRUE(sold_out(3));
    // The video still counts towards the daily total.
    EXPECT_EQ(player().sum_adv_counts, 1);

    // Two requests at once from two openings: one pays, the other result finds no request.
    set_uses(3, 2);
    reopen_shop();
    ASSERT_TRUE(press(offer_path(3, "SingleStoreButton")));
    reopen_shop();
    ASSERT_TRUE(press(offer_path(3, "SingleStoreButton")));
    watch(205);
    watch(205);
    // One payment of 5, not two, and the count stops at the cap of 3.
    EXPECT_DOUBLE_EQ(player().gas, gas + 5);
    EXPECT_EQ(uses(3), 3);
}

TEST_F(ShopTest, VideoTiersOpenAtTenAndTwentyVideosOfAnyFeature) {
    open_shop();
    auto* button = find_as<engine::Button>("SumAdvButton");
    game->hub().ad_reward = "离线收益";  // videos of other features count too
    // Nine videos leave the total one short of the first target; the tenth enables the button.
    for (int i = 0; i < 9; ++i) watch(205);
    EXPECT_EQ(text_of("SumAdvDesc"), "每日累计观看广告数量: 9/10");
    EXPECT_TRUE(button->is_disabled());
    watch(205);
    EXPECT_FALSE(button->is_disabled());

    const double gas = player().gas;
    clear_records();
    ASSERT_TRUE(press("SumAdvButton"));
    EXPECT_DOUBLE_EQ(player().gas, gas + 10);
    EXPECT_EQ(table<Adv>().at(6).use_counts, 1);
    EXPECT_EQ(events_named("send_reward_msg").size(), 1u);
    EXPECT_EQ(text_of("SumAdvDesc"), "每日累计观看广告数量: 10/20");
    EXPECT_EQ(text_of("SumAdvButtonNum"), "2");
    // The icon has already moved on to the second tier's reward, two high boxes. Frames count from
    // 0, so number 12 is frame 11.
    EXPECT_EQ(find_as<engine::TextureRect>("SumAdvButtonIcon")->texture,
              game->hub().photo_resource.frame("currency_icon", 12 - 1));
    EXPECT_TRUE(button->is_disabled());
    // The second tier needs 20 videos and only 10 are counted. A true result from press does not
    // mean that the disabled button acted, so the unchanged gas is the real check.
    ASSERT_TRUE(press("SumAdvButton"));
    EXPECT_DOUBLE_EQ(player().gas, gas + 10);

    // 10 + 12 = 22 videos, two more than the last target.
    for (int i = 0; i < 12; ++i) watch(205);
    // Past the target the figure stops at it.
    EXPECT_EQ(text_of("SumAdvDesc"), "每日累计观看广告数量: 20/20");
    const double boxes = player().high_box;
    ASSERT_TRUE(press("SumAdvButton"));
    EXPECT_DOUBLE_EQ(player().high_box, boxes + 2);
    EXPECT_FALSE(button->is_visible_in_tree());
    EXPECT_TRUE(find("MaxDesc")->is_visible_in_tree());
    watch(205);
    EXPECT_EQ(text_of("SumAdvDesc"), "每日累计观看广告数量: 20/20");

    // The next day's resume clears the counts, and the 10-video tier is back.
    game->fake_clock()->set(start_time + 26 * 3600);
    game->notice(engine::AppNotice::Pause);
    game->notice(engine::AppNotice::Resume);
    advance(0.1);
    EXPECT_EQ(player().sum_adv_counts, 0);
    EXPECT_EQ(text_of("SumAdvDesc"), "每日累计观看广告数量: 0/10");
    EXPECT_TRUE(button->is_visible_in_tree());
    EXPECT_FALSE(find("MaxDesc")->is_visible_in_tree());
}

TEST_F(ShopTest, OffersWithBadRecordsAreLeftOut) {
    auto t = table<Adv>();
    t.at(0).get_id = 99;   // no such currency
    t.at(2).get_num = -5;  // gives less than nothing
    game->hub().tables.write(t);
    // Drops the log lines of booting, so the count below covers only what opening the shop writes.
    clear_records();
    open_shop();
    EXPECT_EQ(find("Shop/Offer1"), nullptr);
    EXPECT_EQ(find("Shop/Offer3"), nullptr);
    EXPECT_NE(find("Shop/Offer2"), nullptr);
    const auto lines = log_lines();
    // rfind from position 0 can match only at the start of a line, which makes it a prefix test.
    // Two lines are expected, one for each offer left out.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("shop: offer", 0) == 0; }),
              2);
}

TEST_F(ShopTest, AShadowPressClosesTheShop) {
    open_shop();
    auto* shop = find_as<Shop>("Shop");
    EXPECT_TRUE(shop->is_open());
    press_at(375, 1300);
    advance(0.3);
    EXPECT_FALSE(shop->is_open());
    EXPECT_FALSE(shop->is_visible_in_tree());
}

// Does not boot in SetUp as ShopTest does, because make_game has to be given the platform name
// first.
class AndroidShopTest : public GameFixture {};

TEST_F(AndroidShopTest, OpeningInitialisesTheAdServiceWithTheSettings) {
    make_game("Android");
    game->boot();
    // On this platform the login also waits for an age check, which boot_to_main_scene does not
    // answer, so the steps are done here. The result has to be emitted after the press and before
    // the wait for the main scene.
    sdk().logged_in = true;
    ASSERT_TRUE(press("LoginButton"));
    sdk().age_check_result.emit(500);
    advance(2.2);
    ASSERT_NE(game->main_scene(), nullptr);
    if (find("NewGuide")->is_visible_in_tree()) press("NewGuide/CloseGuideButton");
    ASSERT_TRUE(press("EnterShop"));
    EXPECT_EQ(sdk().ad_inits, 1);
    EXPECT_EQ(sdk().last_ad_config.media_key.size(), 64u);
    EXPECT_GT(sdk().last_ad_config.media_id, 0);
    // A tile's request uses the settings' slot and does not initialise again.
    advance(0.3);
    ASSERT_TRUE(press("Shop/Offer2/SingleStoreButton"));
    EXPECT_EQ(sdk().ad_inits, 1);
    EXPECT_EQ(sdk().last_slot_id, sdk().last_ad_config.slot_id);
}

}  // namespace
}  // namespace game::testing
