/*
 * Drives the game from boot through login to the main scene, and checks what each start does to
 * the save files. The tests press the login button, emit the SDK's answers by hand and advance
 * time, since nothing moves on by itself. Tables are planted or altered before a start to see
 * which are kept, seeded or reset. Destroying the game and making it again stands for a restart,
 * with the saved tables carrying the state across.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/LoginScreen.h"
#include "core/records/Adv.h"
#include "core/records/PlayerRecord.h"
#include "core/records/Role.h"
#include "core/records/TableInfo.h"
#include "engine/platform/FileIO.h"
#include "support/GameFixture.h"

namespace game {
namespace {

class StartupTest : public testing::GameFixture {};

TEST_F(StartupTest, DesktopPressAdmitsWithoutTheSdkAndSeedsEveryTable) {
    make_game("Linux");
    game->boot();
    EXPECT_NE(find("LoginScreen/LoginButton"), nullptr);
    ASSERT_TRUE(press("LoginButton"));
    EXPECT_EQ(sdk().login_requests + sdk().age_checks, 0);
    for (const auto& info : table_infos())
        EXPECT_TRUE(std::filesystem::exists(save_path(std::string(info.file_name)))) << info.file_name;
    auto* bar = find_as<engine::ProgressBar>("LoadingBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->visible);
    EXPECT_FALSE(find("LoginButton")->visible);
    // Half way after one second means a load of about two, so the further 1.1 seconds end just
    // past it.
    advance(1.0);
    EXPECT_NEAR(bar->value, 50, 3);
    EXPECT_EQ(game->main_scene(), nullptr);
    advance(1.1);
    EXPECT_NE(game->main_scene(), nullptr);
    EXPECT_EQ(find("LoginScreen"), nullptr);
}

TEST_F(StartupTest, AndroidLoginAndAgeCheckPaths) {
    make_game("Android");
    game->boot();
    auto* button = find_as<engine::Button>("LoginButton");
    press("LoginButton");
    EXPECT_EQ(sdk().login_requests, 1);
    EXPECT_TRUE(button->is_disabled());
    // A second press while the answer is pending does nothing.
    press("LoginButton");
    EXPECT_EQ(sdk().login_requests, 1);

    sdk().login_result.emit(401, "");
    EXPECT_FALSE(button->is_disabled());
    EXPECT_EQ(find_as<engine::Label>("Tip")->text, "登录失败");

    press("LoginButton");
    // A good login leads straight to the age check without another press, so the button stays
    // disabled while that answer is pending.
    sdk().login_result.emit(200, "");
    EXPECT_EQ(find_as<engine::Label>("Tip")->text, "登录成功");
    EXPECT_EQ(sdk().age_checks, 1);
    EXPECT_TRUE(button->is_disabled());

    sdk().age_check_result.emit(1030);
    EXPECT_EQ(find_as<engine::Label>("Tip")->text, "未成年玩家当前无法进行游戏");
    EXPECT_FALSE(button->is_disabled()) << "a failed age check lets the player retry";

    // With a login already held, the press goes directly to the age check: its count rises from 1
    // to 2 with no login answer emitted.
    sdk().logged_in = true;
    press("LoginButton");
    EXPECT_EQ(sdk().age_checks, 2);
    sdk().age_check_result.emit(7);
    EXPECT_EQ(find_as<engine::Label>("Tip")->text, "实名认证失败");
    EXPECT_FALSE(button->is_disabled());

    // A new attempt clears the refusal: the loading that follows does not show it.
    press("LoginButton");
    EXPECT_EQ(find_as<engine::Label>("Tip")->text, "");
    sdk().age_check_result.emit(500);
    sdk().age_check_result.emit(500);  // a repeated answer admits nobody twice
    advance(0.5);
    EXPECT_TRUE(find("LoadingBar")->is_visible_in_tree());
    EXPECT_EQ(find_as<engine::Label>("Tip")->text, "");
    advance(1.7);
    // Counts the root's children because a lookup by name would not reveal a second main scene.
    int scenes = 0;
    for (auto& c : game->tree().root().children()) scenes += c->name() == "MainScene";
    EXPECT_EQ(scenes, 1);
}

TEST_F(StartupTest, AnAdmissionAfterARefusalLoadsWithoutTheRefusalTip) {
    make_game("Android");
    game->boot();
    sdk().logged_in = true;
    press("LoginButton");
    sdk().age_check_result.emit(7);
    ASSERT_EQ(find_as<engine::Label>("Tip")->text, "实名认证失败");
    // No press comes between the refusal and this answer, so the admission itself has to clear the
    // tip.
    sdk().age_check_result.emit(500);  // a late answer, no new press
    advance(0.5);
    EXPECT_TRUE(find("LoadingBar")->is_visible_in_tree());
    EXPECT_EQ(find_as<engine::Label>("Tip")->text, "");
}

TEST_F(StartupTest, SeedsOnlyMissingTablesAndKeepsCorruptOnesAside) {
    std::filesystem::create_directories(std::filesystem::path(data_dir()).parent_path());
    // Stamped with the start time and version 1.1.2, the record counts as today's under the daily
    // reset.
    nlohmann::json mine_player = {{"data", {{{"star_coin", 4242}, {"login_time", start_time}, {"game_version", "1.1.2"}}}}};
    std::ofstream(save_path("player_data.json")) << mine_player.dump();
    std::ofstream(save_path("role.json")) << "{ not json";
    boot_to_main_scene();
    EXPECT_EQ(player().star_coin, 4242) << "an existing save is never overwritten";
    EXPECT_TRUE(std::filesystem::exists(save_path("role.json.corrupt")));
    std::string kept;
    engine::read_file(save_path("role.json.corrupt"), kept);
    EXPECT_EQ(kept, "{ not json");
    EXPECT_FALSE(table<Role>().empty()) << "restored from its default";
    for (const auto& info : table_infos())
        EXPECT_TRUE(std::filesystem::exists(save_path(std::string(info.file_name)))) << info.file_name;
}

TEST_F(StartupTest, DailyResetAtMidnightUtcAndForUnstampedRecords) {
    boot_to_main_scene();
    // 23:59 UTC today, then a start at 00:01 the next day.
    PlayerRecord p = player();
    p.login_time = start_time + 86400 - 60;
    p.sum_adv_counts = 3;
    game->hub().save_player(p);
    auto offers = table<Adv>();
    ASSERT_FALSE(offers.empty());
    offers[0].use_counts = 2;
    game->hub().tables.write(offers);

    game.reset();
    make_game();
    // 23:59:30, half a minute after the stamp and still the same day.
    game->fake_clock()->set(start_time + 86400 - 30);
    game->boot();
    press("LoginButton");
    EXPECT_EQ(player().sum_adv_counts, 3) << "same UTC day: no reset";

    game.reset();
    make_game();
    // 00:01, only two minutes after the stamp: the change of UTC day triggers the reset, not 24
    // hours passing.
    game->fake_clock()->set(start_time + 86400 + 60);
    game->boot();
    press("LoginButton");
    // Read without advancing time, so the reset must be complete when the press returns.
    EXPECT_EQ(player().sum_adv_counts, 0);
    EXPECT_EQ(table<Adv>()[0].use_counts, 0);
    EXPECT_DOUBLE_EQ(player().login_time, start_time + 86400 + 60);

    // A record from an earlier version resets whatever the date.
    p = player();
    p.game_version.reset();
    p.sum_adv_counts = 5;
    game->hub().save_player(p);
    game.reset();
    make_game();
    // One minute after the last stamp and on the same day, so only the absent version can cause
    // this reset.
    game->fake_clock()->set(start_time + 86400 + 120);
    game->boot();
    press("LoginButton");
    EXPECT_EQ(player().sum_adv_counts, 0);
    EXPECT_EQ(player().game_version.value_or(""), "1.1.2");
}

}  // namespace
}  // namespace game
