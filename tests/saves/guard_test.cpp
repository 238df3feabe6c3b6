#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/Currency.h"
#include "core/DailyReset.h"
#include "core/DataDirLock.h"
#include "core/records/Adv.h"
#include "core/records/Battle.h"
#include "core/records/Gift.h"
#include "support/GameFixture.h"

namespace game {
namespace {

namespace fs = std::filesystem;

TEST(DataDirLock, OneHolderAtATimeAndASecondCopyOfTheGameSaysSoAndStops) {
    testing::TempDir dir;
    const std::string data = dir.path() + "/d";
    std::string error;
    {
        DataDirLock first;
        ASSERT_TRUE(first.acquire(data, error)) << error;
        DataDirLock second;
        EXPECT_FALSE(second.acquire(data, error));
        EXPECT_NE(error.find("another copy"), std::string::npos) << error;

        const std::string cmd = std::string(STARHIVE_BINARY) + " --headless --script - --data-dir " + data +
                                " --resources " + STARHIVE_SOURCE_DIR + " </dev/null 2>" + dir.path() + "/err.txt";
        const int status = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << status;
        std::ifstream err(dir.path() + "/err.txt");
        std::string line, rest;
        std::getline(err, line);
        std::getline(err, rest, '\0');
        EXPECT_NE(line.find("another copy of the game"), std::string::npos) << line;
        EXPECT_EQ(rest, "") << "one line";
        EXPECT_FALSE(fs::exists(data + "planet.json")) << "the second copy wrote nothing";
    }
    DataDirLock again;
    EXPECT_TRUE(again.acquire(data, error)) << "released with its holder";
}

class SaveGuardTest : public testing::GameFixture {};

TEST_F(SaveGuardTest, ATableThatExistsButCannotBeReadStopsTheGameBeforeAnyWrite) {
    make_game();
    // A link to itself: it exists, and opening it fails, as an unreadable file does.
    fs::create_symlink(save_path("player_data.json"), save_path("player_data.json"));
    EXPECT_FALSE(game->boot());
    bool named = false;
    for (const auto& l : log_lines())
        named = named || (l.find(save_path("player_data.json")) != std::string::npos && l.find("cannot read") == 0);
    EXPECT_TRUE(named);
    EXPECT_TRUE(fs::is_symlink(save_path("player_data.json")));
    EXPECT_FALSE(fs::exists(save_path("planet.json"))) << "nothing written";
    EXPECT_EQ(find("LoginButton"), nullptr) << "the game does not go on";
}

TEST_F(SaveGuardTest, AFailedSaveRefusesToPayTellsThePlayerAndLogsTheReasonOnce) {
    boot_to_main_scene();
    clear_records();
    Mining& hub = game->hub();
    const double coins = player().star_coin;
    fs::create_directory(save_path("player_data.json.tmp"));  // in the way of every save of it
    EXPECT_FALSE(hub.is_update_currency(star_coin_id, opt_add, 5));
    EXPECT_FALSE(hub.is_update_currency(star_coin_id, opt_add, 5));
    EXPECT_EQ(toasts(), std::vector<std::string>{save_failed_toast});
    int reasons = 0;
    for (const auto& l : log_lines()) reasons += l.find("cannot save " + save_path("player_data.json")) == 0;
    EXPECT_EQ(reasons, 1);
    EXPECT_TRUE(events_named("update_currency").empty());
    fs::remove(save_path("player_data.json.tmp"));
    EXPECT_TRUE(hub.is_update_currency(star_coin_id, opt_add, 5));
    EXPECT_EQ(player().star_coin, coins + 5);
    fs::create_directory(save_path("player_data.json.tmp"));
    EXPECT_FALSE(hub.is_update_currency(star_coin_id, opt_add, 5));
    EXPECT_EQ(toasts().size(), 2u) << "told again after saving worked in between";
}

TEST_F(SaveGuardTest, StartFinishesALeftJournalRemovesTempFilesAndLogsARecreatedTable) {
    make_game();
    game->boot();
    press("LoginButton");
    advance(2.2);
    game.reset();
    std::ofstream(save_path("ore.json.tmp")) << "{\"data\": [";
    fs::remove(save_path("battle.json"));
    const nlohmann::json journal = {
        {"commit",
         {{{"path", save_path("adv.json")}, {"table", {{"data", nlohmann::json::array()}}}},
          {{"path", save_path("gift.json")}, {"table", {{"data", nlohmann::json::array()}}}}}}};
    std::ofstream(save_path("commit.journal")) << journal.dump();
    boot_to_main_scene();
    EXPECT_FALSE(fs::exists(save_path("ore.json.tmp")));
    EXPECT_FALSE(fs::exists(save_path("commit.journal")));
    EXPECT_TRUE(table<Adv>().empty()) << "the journal's tables were applied";
    EXPECT_TRUE(table<Gift>().empty());
    EXPECT_FALSE(table<Battle>().empty());
    int recreated = 0, removed = 0, finished = 0;
    for (const auto& l : log_lines()) {
        recreated += l.find("battle.json was missing") != std::string::npos;
        removed += l.find("removed " + save_path("ore.json.tmp")) == 0;
        finished += l.find("finished the commit") == 0;
    }
    EXPECT_EQ(recreated, 1);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace game
