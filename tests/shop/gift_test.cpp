/*
 * Plays the resource box screen from opening boxes to claiming the score bonus, and checks the
 * drawing rules behind it. Rolls are queued before the open button is pressed, because an opening
 * draws, pays and saves everything at once. The cards then come one by one, from the last draw to
 * the first, and the figures on screen follow them. Tests therefore compare three things that can
 * differ for a while: the saved player, the cards shown and the numbers on the bar.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Currency.h"
#include "core/Mining.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "shop/BoxRules.h"
#include "shop/GiftScreen.h"
#include "shop/PrizeCard.h"
#include "support/GameFixture.h"

namespace game::testing {
namespace {

// The helpers look nodes up by path at each call and keep no pointers, because the screen can
// close and open again within a test.
class GiftTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        boot_to_main_scene();
    }
    // Starts from the current record, so that everything besides the boxes, score and level stays
    // as it was.
    void set_player(double low, double mid, double high, double score, int level) {
        PlayerRecord p = player();
        p.low_box = low;
        p.mid_box = mid;
        p.high_box = high;
        p.box_score = score;
        p.box_score_level = level;
        game->hub().save_player(p);
    }
    GiftScreen* open_screen() {
        // This is an EXPECT because ASSERT can't be used in a function that returns a value. A
        // screen that is not there comes back as null.
        EXPECT_TRUE(press("EnterGift"));
        advance(0.3);
        return find_as<GiftScreen>("GiftScreen");
    }
    engine::Button* button(const std::string& path) { return find_as<engine::Button>(path); }
    // Each number is one roll from 1 to 100, used in draw order, so the first number decides
    // Prize1.
    void queue_draws(std::initializer_list<int> rs) {
        for (int r : rs) game->random().queue(r);
    }
    // Waits out the box animation and the whole reveal.
    void open_and_wait(const char* which = "OpenButton") {
        ASSERT_TRUE(press(which));
        // The wait ends when the reveal starts or when the confirm button shows, since an opening
        // without prizes has no reveal. Both loops stop after 1800 frames, 30 seconds of game
        // time.
        for (int i = 0; i < 60 * 30 && screen()->is_revealing() == false && !button("ConfirmButton")->is_visible_in_tree(); ++i)
            advance(1.0 / 60);
        for (int i = 0; i < 60 * 30 && screen()->is_revealing(); ++i) advance(1.0 / 60);
    }
    GiftScreen* screen() { return find_as<GiftScreen>("GiftScreen"); }
    // Advances until `n` cards show; false after ten seconds of frames, so a box that never
    // opens (a save that failed) fails the test instead of hanging it.
    bool wait_for_cards(int n) {
        for (int frame = 0; frame < 600; ++frame) {
            if (cards() >= n) return true;
            advance(1.0 / 60);
        }
        return cards() >= n;
    }
    int cards() {
        engine::Node* grid = find("GridContain/CardGrid");
        int n = 0;
        // Cards already marked for deletion can still be children of the grid, so they are left
        // out of the count.
        for (auto& c : grid->children()) n += !c->is_queued_for_deletion() && dynamic_cast<PrizeCard*>(c.get()) != nullptr;
        return n;
    }
    std::string plain(const std::string& path) { return find_as<engine::RichText>(path)->plain_text(); }
    void write_prizes(const std::vector<Gift>& lines) { game->hub().tables.write(lines); }
};

TEST_F(GiftTest, OpenButtonsFollowTheSelectedKindsCount) {
    // Only the second kind has boxes, yet the screen opens on the first, whose buttons have to be
    // disabled while the tip on the second one shows.
    set_player(0, 7, 0, 0, 1);
    GiftScreen* s = open_screen();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->selected_kind(), 1);
    EXPECT_EQ(button("OpenButton")->text, "资源箱不足");
    EXPECT_TRUE(button("OpenButton")->is_disabled());
    EXPECT_TRUE(button("AgainButton")->is_disabled());
    EXPECT_FALSE(find("LeftArrow")->is_visible_in_tree());
    EXPECT_FALSE(find("OpenTipAnima1")->is_visible_in_tree());
    EXPECT_TRUE(find("OpenTipAnima2")->is_visible_in_tree());

    ASSERT_TRUE(press("RightArrow"));
    EXPECT_EQ(s->selected_kind(), 2);
    EXPECT_EQ(button("OpenButton")->text, "打开7个");
    EXPECT_EQ(button("AgainButton")->text, "再开7个");
    EXPECT_EQ(find_as<engine::Label>("BoxCount")->text, "x7");
    EXPECT_EQ(plain("BoxName"), "    02号资源箱");
    EXPECT_EQ(find_as<engine::Label>("RateHint")->text, "高级基因碎片10%");
    // Kind 3 is the last, so the right arrow goes away, and the left arrow leads back to kind 2.
    ASSERT_TRUE(press("BoxButton3"));
    EXPECT_FALSE(find("RightArrow")->is_visible_in_tree());
    ASSERT_TRUE(press("LeftArrow"));
    EXPECT_EQ(s->selected_kind(), 2);

    open_and_wait();
    const PlayerRecord p = player();
    // Each of the seven boxes of this kind is worth 2 points and gives two draws, hence 14 for
    // both the score and the results.
    EXPECT_DOUBLE_EQ(p.box_score, 14);
    // Fourteen draws, every one landing on a line of the shipped table.
    EXPECT_EQ(s->results().size(), 14u);
    EXPECT_EQ(cards(), 14);
}

// One opening takes at most ten boxes, and the button's text tells how many the next will take: 25
// leaves 15, then 5, then none.
TEST_F(GiftTest, TwentyFiveBoxesOpenAsTenTenAndFive) {
    set_player(25, 0, 0, 0, 1);
    GiftScreen* s = open_screen();
    EXPECT_EQ(button("OpenButton")->text, "打开10个");
    open_and_wait();
    EXPECT_DOUBLE_EQ(player().low_box, 15);
    EXPECT_EQ(button("AgainButton")->text, "再开10个");
    open_and_wait("AgainButton");
    EXPECT_DOUBLE_EQ(player().low_box, 5);
    EXPECT_EQ(button("AgainButton")->text, "再开5个");
    open_and_wait("AgainButton");
    EXPECT_DOUBLE_EQ(player().low_box, 0);
    // The results hold the latest opening alone: 5 draws, not the 25 of all three.
    EXPECT_EQ(s->results().size(), 5u);
    EXPECT_TRUE(button("AgainButton")->is_disabled());
    EXPECT_EQ(button("AgainButton")->text, "资源箱不足");
}

TEST_F(GiftTest, DrawsFollowThePrizeLinesAndArePaidBeforeAnyCardShows) {
    set_player(1, 0, 0, 0, 1);
    // Box 1: 1..30 star dust 20, 31..45 gas 2, 46..75 gene1 10, 76..85 gene2 5, 86..100 explore 3.
    const PlayerRecord before = player();
    open_screen();
    ASSERT_TRUE(press("BoxButton1"));
    // Roll 31 is just past the dust line's end at 30, so it is the lowest roll that gives gas.
    queue_draws({31});
    ASSERT_TRUE(press("OpenButton"));
    ASSERT_TRUE(wait_for_cards(1));
    // The first card is on show: the prize and the score are on disk already.
    EXPECT_DOUBLE_EQ(player().gas, before.gas + 2);
    EXPECT_DOUBLE_EQ(player().box_score, 1);
    EXPECT_DOUBLE_EQ(player().low_box, 0);
    auto* card = find_as<PrizeCard>("Prize1");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->prize().gift_id, 2);
    EXPECT_EQ(card->prize().gift_quality, 2);
}

// A line covers the rolls from just above the end of the line before it for the same box, up to
// its own end. Lines of other boxes are skipped. The search stops at the first line reached even
// when that line's prize is unsound: roll 46 reaches the one ending at 60 and gives nothing,
// rather than going on to the one ending at 90.
TEST(PrizeDraw, EachDrawTakesTheFirstLineItReaches) {
    const std::vector<Gift> lines = {{10, 3, 20, 1, 30}, {11, 3, 60, 1, 50}, {10, 2, 2, 2, 45}, {10, 99, 1, 1, 60},
                                     {10, 5, 10, 1, 90}};
    struct Case {
        int r;
        int expected;  // 0: no prize
    };
    const Case cases[] = {{1, 3}, {30, 3}, {31, 2}, {45, 2}, {46, 0}, {60, 0}, {61, 5}, {90, 5}, {91, 0}, {100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        const auto prize = draw_prize(lines, 10, c.r);
        EXPECT_EQ(prize ? prize->gift_id : 0, c.expected);
    }
    // The published odds say the same: the unsound line and the gap above 90 give nothing.
    const Odds odds = published_odds(lines, 10);
    // Each chance is a line's end less the end before it: 30, then 45 - 30 = 15, then 90 - 60 =
    // 30. The unsound line's 15 and the 10 above 90 make up the 25 without a prize.
    ASSERT_EQ(odds.lines.size(), 3u);
    EXPECT_EQ(odds.lines[0].chance, 30);
    EXPECT_EQ(odds.lines[1].chance, 15);
    EXPECT_EQ(odds.lines[2].chance, 30);
    EXPECT_EQ(odds.no_prize, 25);
}

TEST_F(GiftTest, ThePublishedOddsAreTheShippedTablesAndTheHintsAgree) {
    const auto lines = table<Gift>();
    struct Expect {
        int kind;
        std::vector<int> chances;
        const char* hint;
    };
    const Expect expected[] = {{1, {30, 15, 30, 10, 15}, "中级基因碎片10%"},
                               {2, {25, 15, 20, 25, 10, 5}, "高级基因碎片10%"},
                               {3, {20, 15, 20, 25, 15, 5}, "至尊基因碎片5%"}};
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.kind);
        // The lines are picked by the box's currency id, not by its kind number from 1 to 3.
        const Odds odds = published_odds(lines, box_kind(e.kind).currency);
        std::vector<int> chances;
        for (const auto& l : odds.lines) chances.push_back(l.chance);
        EXPECT_EQ(chances, e.chances);
        EXPECT_EQ(odds.no_prize, 0);
        EXPECT_EQ(rate_hint(box_kind(e.kind), lines), e.hint);
    }
    // The description dialog lists them, with the chance of no prize where there is one.
    auto t = lines;
    // The line before ends at 95, so this one's chance falls from 5 to 2 and the last 3 rolls give
    // nothing.
    t.back().rate_num = 97;  // box 3's last line now ends at 97
    write_prizes(t);
    open_screen();
    ASSERT_TRUE(press("EnterDescButton"));
    EXPECT_TRUE(find("GiftDescDiag")->is_visible_in_tree());
    EXPECT_EQ(find_as<engine::Label>("OddsList/Odds1_1/Right")->text, "30%");
    EXPECT_EQ(find_as<engine::RichText>("OddsList/Odds1_1/Left")->plain_text(), "星尘 x20");
    EXPECT_EQ(find_as<engine::Label>("OddsList/Odds3_6/Right")->text, "2%");
    EXPECT_EQ(find_as<engine::Label>("OddsList/Odds3_none/Right")->text, "3%");
    // The row for no prize appears only where there is such a chance; box 1's lines still reach
    // 100.
    EXPECT_EQ(find("OddsList/Odds1_none"), nullptr);
    EXPECT_EQ(find_as<engine::Label>("RateHint")->text, "中级基因碎片10%");
    press_at(375, 1290);  // the shadow below the dialog
    EXPECT_FALSE(find("GiftDescDiag")->is_visible_in_tree());
}

TEST_F(GiftTest, AnOpeningWhoseDrawsAllMissEndsAtOnce) {
    // Box 1 keeps a single line ending at 30, so the queued rolls 80 and 95 both miss. The lines
    // for the other boxes reach 100 but don't count here.
    write_prizes({{10, 3, 20, 1, 30}, {11, 3, 60, 1, 100}, {12, 3, 200, 2, 100}});
    set_player(2, 0, 0, 0, 1);
    GiftScreen* s = open_screen();
    queue_draws({80, 95});
    open_and_wait();
    // With no card to play there is no end of a card to finish the opening, so it has to unlock
    // the controls and show the confirm button by itself.
    EXPECT_FALSE(s->is_revealing());
    EXPECT_TRUE(s->results().empty());
    EXPECT_EQ(cards(), 0);
    EXPECT_TRUE(button("ConfirmButton")->is_visible_in_tree());
    EXPECT_FALSE(find("QuikeShadow")->is_visible_in_tree());
    EXPECT_FALSE(button("GiftReturn")->is_disabled());
    // The score counts opened boxes, not prizes: two boxes give 2 points even though both draws
    // missed.
    EXPECT_DOUBLE_EQ(player().box_score, 2);
    // A stray end of a card changes nothing.
    game->hub().events.single_reward_play_end.emit();
    EXPECT_EQ(cards(), 0);
    ASSERT_TRUE(press("ConfirmButton"));
    EXPECT_FALSE(find("GiftRewardDiag")->is_visible_in_tree());
    EXPECT_TRUE(find("OpenButton")->is_visible_in_tree());
}

TEST_F(GiftTest, CardsAreRevealedFromTheLastDrawBackAndASkipAddsTheRestAtOnce) {
    set_player(10, 0, 0, 0, 1);
    GiftScreen* s = open_screen();
    queue_draws({1, 31, 46, 76, 86, 1, 31, 46, 76, 86});
    ASSERT_TRUE(press("OpenButton"));
    ASSERT_TRUE(wait_for_cards(1));
    // A card is named after its draw, so the tenth draw's card comes first and Prize9 follows it.
    EXPECT_NE(find("Prize10"), nullptr);
    EXPECT_EQ(find("Prize9"), nullptr);
    // The controls stay locked while the cards come.
    EXPECT_TRUE(button("GiftReturn")->is_disabled());
    EXPECT_TRUE(button("BoxButton2")->is_disabled());
    ASSERT_TRUE(wait_for_cards(2));
    EXPECT_NE(find("Prize9"), nullptr);
    // A stray end raised while the card on show still plays moves nothing on.
    game->hub().events.single_reward_play_end.emit();
    // The signal alone must not bring the next card. Otherwise a late or doubled one would add a
    // card too early.
    EXPECT_EQ(cards(), 2);

    ASSERT_TRUE(press("QuikeShadow"));
    // The cards left are in the grid within nine frames of the skip.
    advance(9.0 / 60);
    EXPECT_EQ(cards(), 10);
    EXPECT_FALSE(s->is_revealing());
    EXPECT_TRUE(find_as<PrizeCard>("Prize1")->is_opened());
    // Prize1 belongs to roll 1, star dust, which shows that the skip keeps cards and draws
    // matched.
    EXPECT_EQ(find_as<PrizeCard>("Prize1")->prize().gift_id, 3);
    // The card that was playing when the skip came ends without effect.
    advance(1);
    // A second is time for the interrupted card to end. If its end still counted, the reveal would
    // move on again after it was over.
    EXPECT_EQ(cards(), 10);
    EXPECT_TRUE(button("ConfirmButton")->is_visible_in_tree());
    EXPECT_FALSE(button("GiftReturn")->is_disabled());
}

// The bar's figure never passes its target: a score over it shows the surplus kept.
TEST_F(GiftTest, TheScoreFigureStopsAtItsTargetAndNamesTheSurplus) {
    struct Case {
        double score;
        const char* shown;
        const char* tip;  // when the score is full
    };
    const Case cases[] = {{0, "0/20", nullptr},
                          {19, "19/20", nullptr},
                          {20, "20/20", "积分已满"},
                          {38, "20/20 (+18)", "积分已满，多出的18积分留到下一级"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        // Level 1's target is 20, so a score of 38 shows the full 20 and a surplus of 18.
        set_player(0, 0, 0, c.score, 1);
        open_screen();
        EXPECT_EQ(find_as<engine::Label>("ScoreText")->text, c.shown);
        if (c.tip) {
            EXPECT_EQ(plain("ScoreTip"), c.tip);
        }
        // The screen is left before the next case, because each pass enters it again from the
        // menu.
        ASSERT_TRUE(press("GiftReturn"));
        advance(1);
    }
}

TEST_F(GiftTest, TheScoreLadderShowsWhatIsMissingAndAFullScoreClaimsItsBonus) {
    // One box short of the target: the box opened below adds the point that takes 19 to 20.
    set_player(1, 0, 0, 19, 1);
    open_screen();
    EXPECT_EQ(plain("ScoreTip"), "还差1积分即可领取 02号资源箱x10");
    EXPECT_NE(find_as<engine::RichText>("ScoreTip")->bbcode().find("[color=#5fcde4]"), std::string::npos);
    EXPECT_TRUE(button("MaxRewardButton")->is_disabled());
    EXPECT_FALSE(find("Light")->is_visible_in_tree());
    open_and_wait();
    EXPECT_EQ(plain("ScoreTip"), "积分已满");
    EXPECT_TRUE(find("Light")->is_visible_in_tree());
    EXPECT_FALSE(button("MaxRewardButton")->is_disabled());
    // The prize dialog covers the button: the press on its backdrop only closes it.
    clear_records();
    // The press is aimed at the button but lands on the dialog above it, so no reward message may
    // be sent.
    ASSERT_TRUE(press("MaxRewardButton"));
    advance(0.5);
    EXPECT_FALSE(find("GiftRewardDiag")->is_visible_in_tree());
    EXPECT_TRUE(events_named("send_reward_msg").empty());

    // A claim takes the level's target off the score and keeps the rest. Level 2 at 95 keeps 15
    // after a target of 80, and level 5 at 320 keeps 20 after 300 and goes back to level 1.
    struct Case {
        int level;
        double score;
        int bonus_currency;
        double bonus;
        int next_level;
        double left;
    };
    // A level outside 1..5 in a damaged save counts as level 1.
    const Case cases[] = {{1, 20, 11, 10, 2, 0},  {2, 95, 11, 15, 3, 15}, {4, 150, 12, 2, 5, 0},
                          {9, 25, 11, 10, 2, 5}, {5, 320, 12, 5, 1, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The level is saved with a score of zero first, and the points are then added through the
        // hub while the screen is open, which makes the claim button follow.
        set_player(0, 0, 0, 0, c.level);
        PlayerRecord p = player();
        game->hub().is_update_currency(box_score_id, 0, c.score);  // the screen follows the score
        // Only the difference is checked, since bonuses from earlier cases stay in the balance.
        const double before = currency_balance(player(), c.bonus_currency);
        clear_records();
        ASSERT_TRUE(press("MaxRewardButton"));
        p = player();
        EXPECT_EQ(p.box_score_level, c.next_level);
        EXPECT_DOUBLE_EQ(p.box_score, c.left);
        EXPECT_DOUBLE_EQ(currency_balance(p, c.bonus_currency), before + c.bonus);
        EXPECT_EQ(events_named("send_reward_msg").size(), 1u);
    }
    // Level 5 to 1 leaves 20 points: level 1's target, so the claim is ready again at once.
    EXPECT_FALSE(button("MaxRewardButton")->is_disabled());
    // This claim uses up the 20 points exactly, so at level 2 nothing is left and the button is
    // disabled again.
    ASSERT_TRUE(press("MaxRewardButton"));
    EXPECT_EQ(player().box_score_level, 2);
    EXPECT_TRUE(button("MaxRewardButton")->is_disabled());
}

TEST_F(GiftTest, APressOnACardShowsItsNameAndAmountBelowItsCorner) {
    set_player(1, 0, 0, 0, 1);
    open_screen();
    queue_draws({1});
    open_and_wait();
    auto* card = find_as<PrizeCard>("Prize1");
    ASSERT_NE(card, nullptr);
    std::string text;
    engine::Vec2 at{};
    // The listener is tied to the card's life and writes into the test's own variables, which the
    // checks below read.
    game->hub().events.show_gift_reward_desc.connect(card->life(), [&](const std::string& t, engine::Vec2 p) {
        text = t;
        at = p;
    });
    ASSERT_TRUE(press("Prize1/CardBack"));
    EXPECT_EQ(text, "星尘x20");
    const engine::Rect r = card->global_rect();
    EXPECT_DOUBLE_EQ(at.x, r.x);
    // The text is placed at the card's left edge, 55 below its top.
    EXPECT_DOUBLE_EQ(at.y, r.y + 55);
}

// Every card names its prize between the picture and the amount.
TEST_F(GiftTest, EveryCardNamesItsPrize) {
    set_player(5, 0, 0, 0, 1);
    open_screen();
    // One roll for each of box 1's five lines, so every prize the box can give has its name
    // checked.
    queue_draws({1, 31, 46, 76, 86});
    open_and_wait();
    ASSERT_EQ(cards(), 5);
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        auto* card = find_as<PrizeCard>("Prize" + std::to_string(n));
        ASSERT_NE(card, nullptr);
        auto* name = find_as<engine::Label>("Prize" + std::to_string(n) + "/PrizeName");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text, currency_name(card->prize().gift_id));
        const engine::Rect box = card->global_rect(), label = name->global_rect();
        EXPECT_GE(label.x, box.x);
        EXPECT_LE(label.x + label.w, box.x + box.w);
        // The name has to end at or above the top of the amount, and within the card's width, or
        // the two would overlap.
        EXPECT_LE(label.y + label.h, find_as<engine::Label>("Prize" + std::to_string(n) + "/PrizeNum")->global_rect().y);
    }
}

// An opening is paid and saved at once, but the bar on top and the box counts show each
// prize only as its card comes (the last draw first); a skip shows the rest at once.
TEST_F(GiftTest, TheBarShowsEachPrizeAsItsCardComes) {
    set_player(3, 1, 0, 0, 1);
    const PlayerRecord before = player();
    auto bar = [this](const char* number) { return find_as<engine::Label>(std::string("ButtonUI/") + number)->text; };
    // Expected figures go through the same number formatting as the bar, so shortened numbers
    // still compare equal.
    auto shows = [this](double value) { return game->hub().ledger.number_text(value); };
    open_screen();
    // Box 1: 1 star dust 20, 31 gas 2, 86 explore 3; revealed explore, gas, dust.
    queue_draws({1, 31, 86});
    ASSERT_TRUE(press("OpenButton"));
    ASSERT_TRUE(wait_for_cards(1));
    EXPECT_DOUBLE_EQ(player().star_dust, before.star_dust + 20) << "saved with the opening";
    EXPECT_DOUBLE_EQ(player().gas, before.gas + 2);
    // The explore points were drawn last and so show first. Gas and dust keep their old figures
    // although the saved player already has them.
    EXPECT_EQ(bar("ExplorePointNum"), shows(before.explore_point + 3));
    EXPECT_EQ(bar("GasNum"), shows(before.gas));
    EXPECT_EQ(bar("StarDustNum"), shows(before.star_dust));
    ASSERT_TRUE(wait_for_cards(2));
    EXPECT_EQ(bar("GasNum"), shows(before.gas + 2));
    EXPECT_EQ(bar("StarDustNum"), shows(before.star_dust));
    ASSERT_TRUE(wait_for_cards(3));
    EXPECT_EQ(bar("StarDustNum"), shows(before.star_dust + 20));
    // Up to two seconds for the last card to finish; the dialog is confirmed after the reveal, not
    // during it.
    for (int i = 0; i < 120 && screen()->is_revealing(); ++i) advance(1.0 / 60);
    ASSERT_TRUE(press("ConfirmButton"));

    // Box 2 holds boxes: its count shows them with their card too; a skip shows all.
    ASSERT_TRUE(press("BoxButton2"));
    const PlayerRecord mid = player();
    // Roll 96 reaches box 2's last line, three boxes of kind 1, and each roll of 1 gives 60 star
    // dust. Ten rolls are queued so that the opening has enough whatever its draws per box.
    queue_draws({96, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    const int draws = box_kind(2).draws_per_box;
    ASSERT_TRUE(press("OpenButton"));
    ASSERT_TRUE(wait_for_cards(1));
    EXPECT_DOUBLE_EQ(player().low_box, mid.low_box + 3);
    // With more than one draw the first card is a dust card, so the box count must still be the
    // old one. With a single draw the boxes themselves would come first and this check would not
    // apply.
    if (draws > 1) {
        EXPECT_EQ(button("BoxButton1")->text, "x" + shows(mid.low_box));
        EXPECT_EQ(bar("StarDustNum"), shows(mid.star_dust + 60));
    }
    ASSERT_TRUE(press("QuikeShadow"));
    advance(0.5);
    EXPECT_FALSE(screen()->is_revealing());
    // After the skip every figure equals the saved player, so no held-back amount is left over.
    EXPECT_EQ(button("BoxButton1")->text, "x" + shows(player().low_box));
    EXPECT_EQ(bar("StarDustNum"), shows(player().star_dust));
    EXPECT_EQ(bar("GasNum"), shows(player().gas));
}

TEST_F(GiftTest, TheCardListFollowsAFingerOnACard) {
    // Ten boxes of kind 3 give thirty cards, more than the list can show at once, so there is
    // something to scroll.
    set_player(0, 0, 10, 0, 1);
    open_screen();
    ASSERT_TRUE(press("BoxButton3"));
    open_and_wait();
    auto* list = find_as<engine::ScrollList>("GridContain");
    ASSERT_GT(list->max_offset(), 0);
    // Back to the top, so that the card which came first is in view and can be touched.
    list->set_scroll_offset(0);
    const engine::Rect r = find_as<engine::Control>("Prize30")->global_rect();  // revealed first: top left
    const engine::Vec2 start{r.x + r.w / 2, r.y + r.h / 2};
    game->pointer({engine::PointerEvent::Kind::Move, start.x, start.y, true});
    game->pointer({engine::PointerEvent::Kind::Down, start.x, start.y, true});
    advance(2.0 / 60);
    // The finger goes down on a card, not on empty space, so the list has to follow it even though
    // the card takes presses itself.
    EXPECT_TRUE(list->is_following());
    for (int i = 1; i <= 10; ++i) {
        // The finger moves up 10 a frame, 100 in all, and the list has to have moved by more than
        // half of that.
        game->pointer({engine::PointerEvent::Kind::Move, start.x, start.y - 10.0 * i, true});
        advance(1.0 / 60);
    }
    EXPECT_GT(list->scroll_offset(), 50);
    game->pointer({engine::PointerEvent::Kind::Up, start.x, start.y - 100, true});
    advance(2.0 / 60);
    EXPECT_FALSE(list->is_following());
}

TEST_F(GiftTest, ReturnLeavesTheScreenAndBringsTheMenuBack) {
    open_screen();
    clear_records();
    ASSERT_TRUE(press("GiftReturn"));
    advance(0.1);
    // The screen has to be gone from the tree, not just hidden, with the close event sent once.
    EXPECT_EQ(find("GiftScreen"), nullptr);
    EXPECT_EQ(events_named("close_gift").size(), 1u);
    EXPECT_FALSE(game->hub().is_handle_mouse_action);
}

// Escape on the box screen: the odds close, a reveal skips to its end and the prizes close,
// the return button is kept while boxes open, and then the screen returns.
TEST_F(GiftTest, BackRequestsCloseWhatIsOnTopAsItsControlWould) {
    set_player(10, 0, 0, 0, 1);
    GiftScreen* s = open_screen();
    // Sends the system's back request and gives the screen a tenth of a second to act on it.
    auto back = [&] {
        game->notice(engine::AppNotice::Back);
        advance(0.1);
    };
    ASSERT_TRUE(press("EnterDescButton"));
    ASSERT_TRUE(find("GiftDescDiag")->is_visible_in_tree());
    back();
    EXPECT_FALSE(find("GiftDescDiag")->is_visible_in_tree());

    queue_draws({1, 31, 46, 76, 86, 1, 31, 46, 76, 86});
    ASSERT_TRUE(press("OpenButton"));
    // No card has come yet, so there is no reveal to skip, and the locked return button must make
    // this request do nothing.
    back();
    ASSERT_NE(find("GiftScreen"), nullptr) << "the return button is locked while the boxes open";
    ASSERT_TRUE(wait_for_cards(1));
    back();
    // A skip adds its cards over several frames, so a little more time passes before they are
    // counted.
    advance(0.2);
    EXPECT_EQ(cards(), 10) << "the reveal skips as a tap does";
    EXPECT_FALSE(s->is_revealing());
    back();
    EXPECT_FALSE(find("GiftRewardDiag")->is_visible_in_tree());
    EXPECT_NE(find("GiftScreen"), nullptr);
    // Cleared just before the last request, so the one close event can't have come from an earlier
    // step.
    clear_records();
    back();
    EXPECT_EQ(find("GiftScreen"), nullptr);
    EXPECT_EQ(events_named("close_gift").size(), 1u);
}

}  // namespace
}  // namespace game::testing
