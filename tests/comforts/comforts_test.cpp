#include <fstream>

#include <gtest/gtest.h>

#include "core/Mining.h"
#include "core/StatsKeeper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shop/SaveCarePanel.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using testing::GameFixture;

struct ComfortsTest : GameFixture {
    SaveCarePanel* care() { return find_as<SaveCarePanel>("SaveCare"); }
    const PlayStats& stats() { return find_as<StatsKeeper>("StatsKeeper")->stats(); }
    void open_save_care() {
        ASSERT_TRUE(press("EnterMusicSettings"));
        advance(0.5);
        ASSERT_TRUE(press("SaveCareButton"));
        advance(0.5);
    }
    void set_coins(double coins) {
        PlayerRecord p = player();
        p.star_coin = coins;
        game->hub().save_player(p);
    }
};

TEST_F(ComfortsTest, AnExportedSaveImportsBackAsOneCommitAndTheSceneReloads) {
    boot_to_main_scene();
    set_coins(4321);
    open_save_care();
    const std::string text = care()->export_save();
    std::string filed;
    std::ifstream(save_path("save-export.txt")) >> filed;
    EXPECT_EQ(filed, text);

    set_coins(5);
    ASSERT_TRUE(care()->offer_import(text));
    EXPECT_TRUE(find("ConfirmSave")->visible);
    EXPECT_NE(find_as<engine::Label>("ConfirmSaveText")->text.find("星币 4.32k"), std::string::npos);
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

TEST_F(ComfortsTest, ADamagedPlayerRecordIsRestoredFromTheNewestBackupThatHoldsIt) {
    boot_to_main_scene();
    set_coins(900);
    advance(301);  // a backup is due every five minutes
    game.reset();
    std::ofstream(save_path("player_data.json")) << "{\"data\": [";
    make_game();
    boot_to_main_scene();
    EXPECT_DOUBLE_EQ(player().star_coin, 900);
    bool logged = false;
    for (const auto& l : log_lines()) logged = logged || l.find("backup") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(ComfortsTest, StatisticsCountWhatThePlayerDoesAndSurviveARestart) {
    boot_to_main_scene();
    advance(20);
    const double before = player().star_coin;
    ASSERT_TRUE(press("HarvestButton"));
    advance(2);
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
    EXPECT_NE(marked.find("矿 " + Ledger::quality_mark(hub.ledger.ore_quality(1))), std::string::npos);
    EXPECT_EQ(Ledger::quality_mark(5), "Ⅴ");
    EXPECT_EQ(Ledger::quality_mark(0), "");
}

}  // namespace
}  // namespace game
