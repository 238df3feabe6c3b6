/*
 * Plays the game's conveniences from end to end: backups, export and import of saves, play
 * statistics, number notation, high contrast marks and hints for prices out of reach. Tests that
 * need a backup let 301 seconds pass before they open the save panel. A restart is game.reset()
 * followed by make_game() and a new boot over the same save folder, so what is found afterwards
 * was read from disk. Pointers and references into the old game end with the reset, which is why
 * the fixture's helpers look their nodes up on each call.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/AffordHint.h"
#include "core/Currency.h"
#include "core/Mining.h"
#include "core/QualityMark.h"
#include "core/StatsKeeper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"
#include "mining/OfflineIncomeDialog.h"
#include "shop/SaveCarePanel.h"
#include "support/GameFixture.h"
#include "support/TimeZoneGuard.h"

namespace game {
namespace {

using testing::GameFixture;

struct ComfortsTest : GameFixture {
    SaveCarePanel* care() { return find_as<SaveCarePanel>("SaveCare"); }
    // The reference points into the current StatsKeeper, so it must be fetched again after a
    // restart.
    const PlayStats& stats() { return find_as<StatsKeeper>("StatsKeeper")->stats(); }
    // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on
    // and may report further failures.
    void open_save_care() {
        ASSERT_TRUE(press("EnterMusicSettings"));
        advance(0.5);
        ASSERT_TRUE(press("SaveCareButton"));
        advance(0.5);
    }
    void set_coins(double coins) {
        change_player([coins](PlayerRecord& p) { p.star_coin = coins; });
    }
};

TEST_F(ComfortsTest, AFewBackupsAreFollowedByANoteOfWhenMoreCome) {
    boot_to_main_scene();
    // One second past the five minutes between backups, so at least one row is filled.
    advance(301);
    open_save_care();
    ASSERT_TRUE(find("RestoreBackup0")->is_visible_in_tree());
    // Counts rows from 0 up to the first hidden one. The limit is tested before the lookup, so no
    // row beyond the last is asked for. The result is a count, which makes shown - 1 the index of
    // the last visible row.
    int shown = 0;
    while (shown < SaveCarePanel::max_rows && find("RestoreBackup" + std::to_string(shown))->is_visible_in_tree()) ++shown;
    ASSERT_LT(shown, SaveCarePanel::max_rows);
    auto* note = find_as<engine::Label>("BackupsNote");
    ASSERT_TRUE(note->is_visible_in_tree());
    const engine::Rect last = find_as<engine::Control>("RestoreBackup" + std::to_string(shown - 1))->global_rect();
    const engine::Rect at = note->global_rect();
    // y grows downwards: the note starts at or below the bottom of the last row and ends at or
    // above the top of the export button.
    EXPECT_GE(at.y, last.y + last.h);
    EXPECT_LE(at.y + at.h, find_as<engine::Control>("ExportSaveButton")->global_rect().y);
}

TEST_F(ComfortsTest, ABackupRowAndItsConfirmReadTheLocalTime) {
    // POSIX zone strings count hours west of Greenwich, so CST-8 is eight hours ahead of UTC, and
    // midnight reads as 08:00. The backup falls a few minutes later, so the check on the row
    // leaves the last digit of the minute open.
    testing::TimeZoneGuard zone("CST-8");  // the fake clock starts at 2026-12-31 00:00 UTC
    boot_to_main_scene();
    advance(301);
    open_save_care();
    const std::string row = find_as<engine::Button>("RestoreBackup0")->text;
    EXPECT_EQ(row.rfind("2026-12-31 08:0", 0), 0u) << row;
    ASSERT_TRUE(press("RestoreBackup0"));
    const std::string confirm = find_as<engine::Label>("ConfirmSaveText")->text;
    // The first 16 characters are the date, a space, and hours and minutes, so the dialog must
    // name the same minute as the row.
    EXPECT_NE(confirm.find(row.substr(0, 16)), std::string::npos) << confirm;
}

TEST_F(ComfortsTest, AnExportedSaveImportsBackAsOneCommitAndTheSceneReloads) {
    boot_to_main_scene();
    set_coins(4321);
    open_save_care();
    const std::string text = care()->export_save();
    std::string filed;
    // Reading with >> stops at the first white space, so equality also shows that the export is
    // one unbroken word. A line end after it in the file would not matter.
    std::ifstream(save_path("save-export.txt")) >> filed;
    EXPECT_EQ(filed, text);

    // Moves the balance away from the exported one; otherwise the 4321 found after the import
    // would prove nothing.
    set_coins(5);
    ASSERT_TRUE(care()->offer_import(text));
    EXPECT_TRUE(find("ConfirmSave")->visible);
    EXPECT_NE(find_as<engine::Label>("ConfirmSaveText")->text.find("星币 4.32k"), std::string::npos);
    // Kept only to compare addresses. After the reload it may point to a scene that is gone, so it
    // must not be followed.
    engine::Node* old_scene = game->main_scene();
    ASSERT_TRUE(press("ConfirmSaveButton"));
    advance(0.1);
    EXPECT_DOUBLE_EQ(player().star_coin, 4321);
    ASSERT_NE(game->main_scene(), nullptr);
    EXPECT_NE(game->main_scene(), old_scene);
}

TEST_F(ComfortsTest, ADamagedOrCancelledImportChangesNothingAndSaysWhy) {
    boot_to_main_scene();
    set_coins(777);
    open_save_care();
    std::string text = care()->export_save();
    // Swaps one character in the middle and keeps the length. The choice between Q and R makes
    // sure the text really changes, even if a Q already stood there.
    text[text.size() / 2] = text[text.size() / 2] == 'Q' ? 'R' : 'Q';
    EXPECT_FALSE(care()->offer_import(text));
    EXPECT_FALSE(find("ConfirmSave")->visible);
    EXPECT_EQ(find_as<engine::Label>("SaveCareStatus")->text, "导入失败：存档校验失败");

    set_coins(1);
    ASSERT_TRUE(care()->offer_import(care()->export_save()));
    ASSERT_TRUE(press("CancelSaveButton"));
    EXPECT_DOUBLE_EQ(player().star_coin, 1);
    EXPECT_EQ(find_as<engine::Label>("SaveCareStatus")->text, "已取消，进度未改变");
}

// The confirm is a dialog of its own: it dims the panel behind it, and Escape cancels it
// alone, leaving the save panel and the settings open; the export names no machine path.
TEST_F(ComfortsTest, BackOnTheConfirmClosesOnlyTheConfirm) {
    boot_to_main_scene();
    open_save_care();
    care()->export_save();
    // save_path("") is the save folder itself, so this finds any file name given with its full
    // path.
    EXPECT_EQ(find_as<engine::Label>("SaveCareStatus")->text.find(save_path("")), std::string::npos);
    ASSERT_TRUE(care()->offer_import(care()->export_save()));
    ASSERT_TRUE(find("ConfirmSaveShadow")->visible);
    // back() reports whether something took the key. The first one closes the confirm and the
    // second the panel, so the order of the two pairs of checks matters.
    EXPECT_TRUE(game->tree().back());
    advance(0.5);
    EXPECT_FALSE(find("ConfirmSave")->visible);
    EXPECT_FALSE(find("ConfirmSaveShadow")->visible);
    EXPECT_TRUE(care()->is_open());
    EXPECT_EQ(find_as<engine::Label>("SaveCareStatus")->text, "已取消，进度未改变");
    EXPECT_TRUE(game->tree().back());
    advance(0.5);
    EXPECT_FALSE(care()->is_open());
}

// A number repeated in cards buys the same card again: the second case presses BuffCard6 six times
// and then BuffCard7 once.
struct RaisedLimitCase {
    const char* what;
    std::vector<int> cards;  // buff records bought, in order
};

TEST_F(ComfortsTest, ASaveWhoseLimitsAPurchaseRaisedExportsImportsAndRestores) {
    const RaisedLimitCase cases[] = {
        {"探索储备", {6}},
        {"探索储备 to its top and 深空储备", {6, 6, 6, 6, 6, 6, 7}},
        {"星域扩张", {16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a save without earlier purchases. The game goes first, so that it no
        // longer runs when its folder is replaced, and the save folder must exist before the next
        // boot.
        game.reset();
        m_dir = std::make_unique<testing::TempDir>();
        std::filesystem::create_directories(m_dir->path() + "/save");
        boot_to_main_scene();
        change_player([](PlayerRecord& p) { p.star_dust = 100000; });
        const PlayerRecord before = player();
        ASSERT_TRUE(press("ButtonUI/EnterBuff"));
        advance(1);
        for (int card : c.cards) {
            const std::string name = "BuffCard" + std::to_string(card);
            // The list is longer than its view may show, so the card is scrolled into place before
            // its button is pressed.
            find_as<engine::ScrollList>("BuffList")->scroll_to_show(find_as<engine::Control>(name));
            ASSERT_TRUE(press(name + "/EnsureButton"));
            advance(2);
        }
        ASSERT_TRUE(press("BuffScreen/BuffCloseButton"));
        advance(1);
        // The cards do not all raise the same limit. Comparing the sum of both lets one check
        // serve every case.
        EXPECT_GT(player().explore_point_limit + player().unlock_planet_limit,
                  before.explore_point_limit + before.unlock_planet_limit)
            << "the purchase raised a limit";
        advance(301);  // a backup

        open_save_care();
        EXPECT_TRUE(care()->offer_import(care()->export_save())) << care()->status();
        ASSERT_TRUE(press("CancelSaveButton"));
        ASSERT_TRUE(press("RestoreBackup0"));
        EXPECT_TRUE(find("ConfirmSave")->visible) << care()->status();
        ASSERT_TRUE(press("ConfirmSaveButton"));
        advance(0.1);
        // After the restore, the player in use and the first row of the player table must agree on
        // the limits.
        EXPECT_EQ(player().explore_point_limit + player().unlock_planet_limit,
                  table<PlayerRecord>().at(0).explore_point_limit + table<PlayerRecord>().at(0).unlock_planet_limit);
    }
}

TEST_F(ComfortsTest, ADamagedPlayerRecordIsRestoredFromTheNewestBackupThatHoldsIt) {
    boot_to_main_scene();
    set_coins(900);
    advance(301);  // a backup is due every five minutes
    game.reset();
    // The order matters: the old game is gone before the broken text is written, so it cannot
    // write over it, and the new game starts only afterwards. The temporary stream closes at the
    // end of the statement, so the file is complete by then.
    std::ofstream(save_path("player_data.json")) << "{\"data\": [";
    make_game();
    boot_to_main_scene();
    EXPECT_DOUBLE_EQ(player().star_coin, 900);
    bool logged = false;
    // The repair must leave a trace in the log; any line with the word backup will do.
    for (const auto& l : log_lines()) logged = logged || l.find("backup") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(ComfortsTest, StatisticsCountWhatThePlayerDoesAndSurviveARestart) {
    boot_to_main_scene();
    advance(20);
    const double before = player().star_coin;
    ASSERT_TRUE(press("HarvestButton"));
    advance(2);
    // Two seconds pass between the press and this reading, so the balance is compared after the
    // harvest has come in. The statistic must match the gain exactly.
    const double earned = player().star_coin - before;
    ASSERT_GT(earned, 0);
    EXPECT_DOUBLE_EQ(stats().star_coin_earned, earned);
    EXPECT_GT(stats().time_played, 20);
    game->notice(engine::AppNotice::Pause);
    game.reset();
    make_game();
    boot_to_main_scene();
    EXPECT_DOUBLE_EQ(stats().star_coin_earned, earned);
}

TEST_F(ComfortsTest, BattlesAndPaidAbsenceAreCounted) {
    boot_to_main_scene();
    // Works on a copy, and only save_player() puts it in the save. The restart then finds an exit
    // 40 minutes ago and an output of 3, which gives the dialog something to offer.
    PlayerRecord p = player();
    p.exit_time = game->clock().now() - 40 * 60;  // under the first cap of an hour
    p.s_output_sum = 3;
    game->hub().save_player(p);
    game.reset();
    make_game();
    boot_to_main_scene();
    advance(1);
    nlohmann::json offered;
    find_as<OfflineIncomeDialog>("OfflineIncomeDialog")->describe(offered);
    const double minutes = offered.at("minutes").get<double>();
    // The tolerance of one minute covers the time that passes between writing exit_time and
    // reading the offer.
    EXPECT_NEAR(minutes, 40, 1);
    ASSERT_TRUE(press("OffCloseButton"));
    advance(1);
    // The dialog speaks in minutes and the statistic in seconds: 40 minutes count as 2400.
    EXPECT_DOUBLE_EQ(stats().time_away_paid, minutes * 60);

    // The argument is the outcome: 1 counts as a win and 0 as a loss, which makes two wins and one
    // loss.
    game->hub().events.battle_over.emit(1);
    game->hub().events.battle_over.emit(1);
    game->hub().events.battle_over.emit(0);
    EXPECT_DOUBLE_EQ(stats().battles_won, 2);
    EXPECT_DOUBLE_EQ(stats().battles_lost, 1);
}

TEST_F(ComfortsTest, TheNotationChoiceIsKeptAcrossARestart) {
    boot_to_main_scene();
    ASSERT_TRUE(press("EnterMusicSettings"));
    advance(0.5);
    ASSERT_TRUE(press("NotationButton"));
    EXPECT_EQ(find_as<engine::Button>("NotationButton")->text, "万/亿/兆");
    set_coins(123456789);
    game.reset();
    make_game();
    boot_to_main_scene();
    EXPECT_EQ(game->hub().preferences.notation(), Notation::chinese);
    EXPECT_EQ(find_as<engine::Button>("NotationButton")->text, "万/亿/兆");
    // 亿 is a hundred million, so 123456789 is 1.2345... of them and shows as 1.23.
    EXPECT_EQ(find_as<engine::Label>("CoinNum")->text, "1.23亿");
    // The driver's format call stays the game's own ladder.
    EXPECT_EQ(game->hub().currency_unit_mapping(123456789), "123.46m");
}

TEST_F(ComfortsTest, HighContrastGivesEachGradeAMarkBesidesItsColour) {
    boot_to_main_scene();
    Mining& hub = game->hub();
    const std::string plain = hub._ore_color(1, "矿");
    hub.preferences.set_high_contrast(true);
    const std::string marked = hub._ore_color(1, "矿");
    EXPECT_NE(plain, marked);
    // The mark follows the name after a space. It is built from the ledger's own grade for ore 1,
    // so the test does not depend on which grade that is.
    EXPECT_NE(marked.find("矿 " + Ledger::quality_mark(hub.ledger.ore_quality(1))), std::string::npos);
    EXPECT_EQ(Ledger::quality_mark(5), "Ⅴ");
    EXPECT_EQ(Ledger::quality_mark(0), "");
    // A node of its own outside the scene tree. No frame runs here, so the mark can learn of the
    // switch only through the preferences it was given.
    engine::Node holder("Holder");
    auto* mark = holder.add<QualityMark>(hub.preferences, "Mark", engine::Rect{0, 0, 40, 40}, 28);
    mark->set_quality(3);
    EXPECT_EQ(mark->text, "Ⅲ");
    // A mark on show follows the switch at once.
    hub.preferences.set_high_contrast(false);
    EXPECT_EQ(mark->text, "");
    EXPECT_FALSE(mark->visible);
}

// A price out of reach says how long the income needs, or where its currency comes from.
TEST(AffordHintTest, WaitsFollowTheIncomeAndOtherCurrenciesSayWhereTheyComeFrom) {
    struct Case {
        int currency;
        double balance, price, coin_rate;
        const char* out;
    };
    // With coins, the missing amount is divided by the income: (292 - 100) / 1 = 192 seconds, or 3
    // minutes 12. An income of 0 gives no waiting time, so the sources are named instead. Other
    // currencies name their sources whatever the coin rate. The text is empty when the balance
    // covers the price, also at a price of 0, and for box_score_id, which has no sources to name.
    for (const Case& c : {Case{star_coin_id, 100, 292, 1, "还需 3分12秒"},
                          Case{star_coin_id, 0, 90, 0, "来源：矿物开采、离线收益、探索事件、商店"},
                          Case{star_coin_id, 500, 292, 1, ""},
                          Case{gas_id, 3, 10, 50, "来源：战斗奖励、矿场升至满级、探索事件、资源箱、商店每日免费、星币兑换"},
                          Case{star_dust_id, 0, 60, 50, "来源：战斗奖励、探索事件、图鉴奖励、资源箱、商店"},
                          Case{gene3_id, 0, 60, 50, "来源：战斗奖励、探索事件、资源箱、星币兑换"},
                          Case{star_coin_id, 0, 0, 1, ""},
                          Case{box_score_id, 0, 10, 1, ""}}) {
        EXPECT_EQ(afford_hint_text(c.currency, c.balance, c.price, c.coin_rate), c.out) << c.currency << " " << c.price;
    }
}

}  // namespace
}  // namespace game
