/*
 * Checks the rules that protect the save folder: one holder at a time, no start over a save that
 * cannot be read, no payment that was not saved, and a start that clears up what a stopped run
 * left. The tests put a real obstacle on disk in a temporary folder, drive the lock, the boot or a
 * currency change into it, then read back files, toasts and log lines. Unreadable changes the
 * effective user of the whole process, so work that needs the former rights has to wait until its
 * scope ends.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "core/Currency.h"
#include "core/DailyReset.h"
#include "core/DataDirLock.h"
#include "core/records/Adv.h"
#include "core/records/Battle.h"
#include "core/records/Gift.h"
#include "engine/platform/FileIO.h"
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
        // Both holders live in one process here, so the lock has to conflict between two objects
        // as well. A POSIX fcntl record lock would not, since a process never conflicts with its
        // own. The command below covers a separate process.
        EXPECT_FALSE(second.acquire(data, error));
        EXPECT_NE(error.find("another copy"), std::string::npos) << error;

        const std::string cmd = std::string(STARHIVE_BINARY) + " --headless --script - --data-dir " + data +
                                " --resources " + STARHIVE_SOURCE_DIR + " </dev/null 2>" + dir.path() + "/err.txt";
        const int status = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << status;
        std::ifstream err(dir.path() + "/err.txt");
        std::string line, rest;
        std::getline(err, line);
        // With '\0' as the delimiter this takes in all that follows the first line, so an empty
        // rest means exactly one line was printed.
        std::getline(err, rest, '\0');
        EXPECT_NE(line.find("another copy of the game"), std::string::npos) << line;
        EXPECT_EQ(rest, "") << "one line";
        EXPECT_FALSE(fs::exists(data + "planet.json")) << "the second copy wrote nothing";
    }
    DataDirLock again;
    EXPECT_TRUE(again.acquire(data, error)) << "released with its holder";
}

TEST(DataDirLock, NoFileRemovedOrPlantedInTheFolderLetsASecondCopyInOrWritesOutside) {
    testing::TempDir dir;
    const std::string data = dir.path() + "/save/d";
    fs::create_directories(dir.path() + "/save");
    // The link's folder exists but "made" does not, so an open that followed the link and created
    // its target would succeed and be seen below.
    fs::create_directories(dir.path() + "/elsewhere");
    // A lock file planted as a link out of the folder.
    fs::create_symlink(dir.path() + "/elsewhere/made", data + ".lock");
    std::string error;
    DataDirLock first;
    ASSERT_TRUE(first.acquire(data, error)) << error;
    EXPECT_FALSE(fs::exists(dir.path() + "/elsewhere/made"));
    // The first holder still lives while the folder is emptied. The second must be refused all the
    // same, so the exclusion cannot depend on a file that stays in this folder.
    for (const auto& e : fs::directory_iterator(dir.path() + "/save")) fs::remove_all(e.path());
    DataDirLock second;
    EXPECT_FALSE(second.acquire(data, error));
    EXPECT_NE(error.find("another copy"), std::string::npos) << error;
}

// For the rest of its scope the files it is given cannot be read: no one may read them, and,
// where the tests run as root, the process acts as an unprivileged user so that this holds.
class Unreadable {
public:
    Unreadable(const std::vector<std::string>& folders, const std::vector<std::string>& files) {
        for (const auto& f : folders) fs::permissions(f, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        for (const auto& f : files) fs::permissions(f, fs::perms::none);
        // Root ignores file modes, so the effective user is switched. This comes after the
        // permission changes, which need the owner's or root's rights; the folders were opened to
        // others so that the new user can still reach the files.
        m_was_root = ::geteuid() == 0;
        if (m_was_root) {
            EXPECT_EQ(::seteuid(65534), 0);
        }
    }
    // Gives back the user but not the file modes. The test can still delete its file afterwards,
    // as that takes rights on the folder, not on the file.
    ~Unreadable() {
        if (m_was_root) {
            EXPECT_EQ(::seteuid(0), 0);
        }
    }

private:
    bool m_was_root = false;
};

class SaveGuardTest : public testing::GameFixture {};

TEST_F(SaveGuardTest, ASaveFileThatExistsButCannotBeReadStopsTheGameBeforeAnyWrite) {
    for (const char* file : {"player_data.json", "commit.journal"}) {
        SCOPED_TRACE(file);
        make_game();
        std::ofstream(save_path(file)) << "{}";
        bool booted = true;
        {
            // The inner scope ends before the checks, so that they and the clean-up run with the
            // former user again.
            Unreadable shut({m_dir->path(), m_dir->path() + "/save"}, {save_path(file)});
            booted = game->boot();
        }
        EXPECT_FALSE(booted);
        bool named = false;
        for (const auto& l : log_lines())
            named = named || (l.find(save_path(file)) != std::string::npos && l.find("cannot read") == 0);
        EXPECT_TRUE(named);
        EXPECT_TRUE(fs::exists(save_path(file)));
        EXPECT_FALSE(fs::exists(save_path("planet.json"))) << "nothing written";
        EXPECT_EQ(find("LoginButton"), nullptr) << "the game does not go on";
        game.reset();
        fs::remove(save_path(file));
    }
}

TEST_F(SaveGuardTest, AFailedSaveRefusesToPayTellsThePlayerEachTimeAndLogsTheReasonOnce) {
    boot_to_main_scene();
    clear_records();
    Mining& hub = game->hub();
    const double coins = player().star_coin;
    // A folder cannot be opened for writing as a file, so the save fails at its temp file, before
    // the real table is replaced.
    fs::create_directory(save_path("player_data.json.tmp"));  // in the way of every save of it
    EXPECT_FALSE(hub.is_update_currency(star_coin_id, opt_add, 5));
    EXPECT_FALSE(hub.is_update_currency(star_coin_id, opt_add, 5));
    EXPECT_EQ(toasts(), (std::vector<std::string>{save_failed_toast, save_failed_toast})) << "each refused action is told";
    int reasons = 0;
    for (const auto& l : log_lines()) reasons += l.find("cannot save " + save_path("player_data.json")) == 0;
    EXPECT_EQ(reasons, 1);
    EXPECT_TRUE(events_named("update_currency").empty());
    fs::remove(save_path("player_data.json.tmp"));
    EXPECT_TRUE(hub.is_update_currency(star_coin_id, opt_add, 5));
    // Exactly 5 more than at the start: the two refused additions left nothing behind in memory
    // that a later successful save would write out.
    EXPECT_EQ(player().star_coin, coins + 5);
    fs::create_directory(save_path("player_data.json.tmp"));
    EXPECT_FALSE(hub.is_update_currency(star_coin_id, opt_add, 5));
    EXPECT_EQ(toasts().size(), 3u) << "told again after saving worked in between";
}

TEST_F(SaveGuardTest, StartFinishesALeftJournalRemovesTempFilesAndLogsARecreatedTable) {
    make_game();
    game->boot();
    press("LoginButton");
    advance(2.2);
    game.reset();
    std::ofstream(save_path("ore.json.tmp")) << "{\"data\": [";
    fs::remove(save_path("battle.json"));
    // One record each, as no table holds; whole paths, as journals of earlier versions did.
    const auto first_record = [](const std::string& text) {
        // The inner braces make a list of one, giving {"data": [record]}.
        return nlohmann::json{{"data", {nlohmann::json::parse(text)["data"][0]}}};
    };
    std::string adv, gift;
    engine::read_file(save_path("adv.json"), adv);
    engine::read_file(save_path("gift.json"), gift);
    // The json library reads a brace list of string-led pairs as an object and other lists as
    // arrays, so this is {"commit": [{"path", "table"}, {"path", "table"}]}.
    const nlohmann::json journal = {
        {"commit",
         {{{"path", save_path("adv.json")}, {"table", first_record(adv)}},
          {{"path", save_path("gift.json")}, {"table", first_record(gift)}}}}};
    std::ofstream(save_path("commit.journal")) << journal.dump();
    boot_to_main_scene();
    EXPECT_FALSE(fs::exists(save_path("ore.json.tmp")));
    EXPECT_FALSE(fs::exists(save_path("commit.journal")));
    EXPECT_EQ(table<Adv>().size(), 1u) << "the journal's tables were applied";
    EXPECT_EQ(table<Gift>().size(), 1u);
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
