// The data folder as a hostile hand, a sync tool or an unlucky disk leaves it: every file the
// game writes found as a folder, a link out of the folder, a pipe, a deep nest or garbage.
// The game starts, writes nothing outside its folder, never waits on a pipe and plays on.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/AdSettings.h"
#include "core/Backups.h"
#include "core/Currency.h"
#include "core/Preferences.h"
#include "core/SaveSeeding.h"
#include "core/SaveStore.h"
#include "core/StatsKeeper.h"
#include "core/TableCommit.h"
#include "core/records/Gift.h"
#include "core/records/Planet.h"
#include "core/records/TableInfo.h"
#include "engine/gfx/WindowPlacement.h"
#include "engine/platform/FileIO.h"
#include "shop/SaveCarePanel.h"
#include "support/GameFixture.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Lets files be compared as plain text; the result of the read is deliberately not checked here.
std::string contents_of(const std::string& path) {
    std::string text = "<missing>";
    engine::read_file(path, text);
    return text;
}

// About 200 KB of brackets: deeper than any stack survives a recursive copy of.
std::string deep_nest() { return "{\"data\": " + std::string(70000, '[') + std::string(70000, ']') + "}"; }

struct Form {
    const char* name;
    // Plants the form at `at`; `outside` is a file outside the data folder.
    std::function<void(const std::string& at, const std::string& outside)> plant;
};

// Each plant needs a free name at `at`, so the caller empties the folder first. The two link forms
// use `outside`; the others ignore it.
const std::vector<Form>& forms() {
    static const std::vector<Form> list = {
        {"a folder", [](const std::string& at, const std::string&) { fs::create_directory(at); }},
        {"a folder with files in it", [](const std::string& at, const std::string&) {
             fs::create_directories(at + "/inside");
             std::ofstream(at + "/inside/x") << "x";
         }},
        {"a link to a file outside", [](const std::string& at, const std::string& outside) { fs::create_symlink(outside, at); }},
        {"a dangling link out of the folder", [](const std::string& at, const std::string& outside) {
             // The target does not exist, so a write that followed the link would create it.
             // expect_outside_untouched looks for that very name.
             fs::create_symlink(outside + ".new", at);
         }},
        {"a named pipe", [](const std::string& at, const std::string&) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
        {"a deep nest", [](const std::string& at, const std::string&) { std::ofstream(at) << deep_nest(); }},
        {"garbage", [](const std::string& at, const std::string&) { std::ofstream(at) << "\x01{[\"oops"; }},
    };
    return list;
}

// Keeps a foreign file next to the save folder, under the same temporary root, so that a write
// escaping through a planted link leaves a visible trace. A test must create that file with the
// text "theirs" before it calls expect_outside_untouched.
class HostileFolderTest : public testing::GameFixture {
protected:
    std::string outside() const { return m_dir->path() + "/outside/profile"; }
    // Goes through the real buttons, with time to open after each press. The result may be null,
    // so callers assert on it before use.
    SaveCarePanel* open_save_care() {
        EXPECT_TRUE(press("EnterMusicSettings"));
        advance(0.5);
        EXPECT_TRUE(press("SaveCareButton"));
        advance(0.5);
        return find_as<SaveCarePanel>("SaveCare");
    }
    // Catches three ways of writing outside: through a link to the existing file, through a
    // dangling link, and as a new entry under some other name. The count of 1 is the foreign file
    // itself.
    void expect_outside_untouched() {
        EXPECT_EQ(contents_of(outside()), "theirs");
        EXPECT_FALSE(fs::exists(outside() + ".new"));
        int entries = 0;
        for (const auto& e : fs::directory_iterator(m_dir->path() + "/outside")) entries += !e.path().empty();
        EXPECT_EQ(entries, 1) << "nothing new outside the data folder";
    }
};

// Every file the game writes beside its tables, with what makes the game write (and read) it
// and what it holds once written.
struct Written {
    const char* file;
    std::function<void()> write;
    // Judges the text left after `write`. Null means that the file is not checked for its
    // contents, and the loop then also skips the check that it is a regular file.
    std::function<bool(const std::string& text)> sound;
};

// Boots once to collect the tables of a new game, then runs every file and form pair from that
// same state: empty the folder, restore the tables, plant the form, boot, trigger the write and
// check. The form goes in before the boot, so both the start and the later write have to cope with
// it.
TEST_F(HostileFolderTest, EveryOtherFileTheGameWritesInEachBadFormIsSetAsideOrLeftAndThePlayGoesOn) {
    boot_to_main_scene();
    game.reset();
    std::map<std::string, std::string> pristine;
    for (const TableInfo& info : table_infos()) pristine[std::string(info.file_name)] = contents_of(save_path(std::string(info.file_name)));
    const std::string saves = m_dir->path() + "/save";
    // Has to outlive the list below, which keeps a bare pointer to its characters.
    const std::string old_backup = "backup-1798600000.txt";

    // With exceptions turned off, bad text parses to a discarded value, which is not an object, so
    // the check answers false and does not throw.
    const auto is_object = [](const std::string& text) { return json::parse(text, nullptr, false).is_object(); };
    // The actions capture the fixture, not the game: each pass destroys the game and boots
    // another, and `game` is looked up when the action runs.
    const std::vector<Written> written = {
        {"commit.journal",
         [this] {
             // A claim and its flag, say: two tables in one commit.
             TableCommit tx(game->hub().tables);
             // The gifts are left as they are; this call is here to bring a second table into the
             // commit.
             tx.change<Gift>([](std::vector<Gift>& g) { return !g.empty(); });
             tx.change<PlayerRecord>([](std::vector<PlayerRecord>& p) {
                 p[0].star_coin += 7;
                 return true;
             });
             EXPECT_TRUE(tx.commit());
             // The restored table holds 200 coins, and 200 + 7 = 207. Since each pass starts from
             // the restored tables, the sum does not grow from form to form.
             EXPECT_EQ(player().star_coin, 207);
         },
         nullptr},
        {Preferences::file_name, [this] { game->hub().preferences.set_high_contrast(true); },
         [](const std::string& text) { return json::parse(text)["high_contrast"] == true; }},
        {PlayStats::file_name, [this] { game->leave(engine::AppNotice::Close); }, is_object},
        {"save-export.txt",
         [this] {
             SaveCarePanel* care = open_save_care();
             ASSERT_NE(care, nullptr);
             // Import comes before export so that it meets the planted form; the export then has
             // to put a regular file in its place.
             care->import_from_clipboard_or_file();  // reads what is planted, or refuses it
             care->export_save();
         },
         [](const std::string& text) { return text.rfind("STARHIVE", 0) == 0; }},
        {old_backup.c_str(),
         [this] {
             ASSERT_NE(open_save_care(), nullptr);  // lists the backups, reading each
             // The new backup takes the tick's time into its name, so it does not replace the
             // planted one, and the planted one is given no contents check.
             game->hub().backups.tick(game->hub().now() + 3600);
             EXPECT_FALSE(game->hub().backups.list().empty()) << "the new backup is there";
         },
         nullptr},
        {"window.json",
         [this] {
             const std::string path = save_path("window.json");
             // Loading comes first, while the form is still there: each form has to count as no
             // placement, and the pipe must not hold up the read. The save after it has to succeed
             // over the same form.
             EXPECT_FALSE(engine::load_window_placement(path));
             std::string error;
             EXPECT_TRUE(engine::save_window_placement(path, {10, 20, 400, 700, false}, error)) << error;
         },
         is_object},
        {"ad_service.json", [this] { game->hub().ads.settings(); }, nullptr},  // read, never written
    };

    for (const Written& w : written) {
        for (const Form& form : forms()) {
            SCOPED_TRACE(std::string(w.file) + ": " + form.name);
            // remove_all deletes a link itself and not its target, and it removes a pipe without
            // opening it, so clearing up after a form cannot block or reach outside.
            for (const auto& e : fs::directory_iterator(saves)) fs::remove_all(e.path());
            for (const auto& [name, text] : pristine) std::ofstream(save_path(name), std::ios::binary) << text;
            fs::remove_all(m_dir->path() + "/outside");
            fs::create_directories(m_dir->path() + "/outside");
            std::ofstream(outside()) << "theirs";
            form.plant(save_path(w.file), outside());

            boot_to_main_scene();
            ASSERT_NE(find("MainScene/ButtonUI"), nullptr);
            w.write();
            advance(1);
            expect_outside_untouched();
            if (w.sound) {
                // symlink_status does not follow links, so a link to a regular file fails here, as
                // it should: the game must have replaced the link, not written through it.
                EXPECT_EQ(fs::symlink_status(save_path(w.file)).type(), fs::file_type::regular);
                EXPECT_TRUE(w.sound(contents_of(save_path(w.file))));
            }
            // Checked for every file, not just the journal. fs::exists would follow a dangling
            // link and report nothing there, while symlink_status still sees the link.
            EXPECT_EQ(fs::symlink_status(save_path("commit.journal")).type(), fs::file_type::not_found);
            game.reset();
        }
    }
}

TEST_F(HostileFolderTest, ALinkPlantedWhereATempFileOrAKeptCopyGoesIsNeverWrittenThrough) {
    boot_to_main_scene();
    fs::create_directories(m_dir->path() + "/outside");
    std::ofstream(outside()) << "theirs";
    // This must be the name the tick below will choose, so both use the same now() + 3600, cut to
    // whole seconds. If the two times differed, the link would lie beside the backup's real temp
    // file and test nothing.
    const std::string backup = "backup-" + std::to_string(static_cast<long long>(game->hub().now() + 3600)) + ".txt";
    // All the links share one missing target, so a single write through any of them creates it and
    // fails the check at the end. The steps that follow make the game write the files concerned.
    for (const std::string& name : std::vector<std::string>{"player_data.json.tmp", "commit.journal.tmp", "preferences.json.tmp", "stats.json.tmp",
                                   "save-export.txt.tmp", backup + ".tmp", "player_data.json.corrupt"})
        fs::create_symlink(outside() + ".new", save_path(name));

    change_player([](PlayerRecord& p) { p.star_coin = 50; });
    EXPECT_TRUE(press("PlanetView1/HarvestButton"));
    game->hub().preferences.set_high_contrast(true);
    game->hub().backups.tick(game->hub().now() + 3600);
    ASSERT_NE(open_save_care(), nullptr);
    find_as<SaveCarePanel>("SaveCare")->export_save();
    game->leave(engine::AppNotice::Close);
    game.reset();
    // A damaged table is kept aside beside the link, not through it.
    json doc = json::parse(contents_of(save_path("player_data.json")));
    // The text stays valid JSON but the record lacks a field, so the damage shows in the record
    // and not in the parsing.
    doc["data"][0].erase("star_coin");
    std::ofstream(save_path("player_data.json")) << doc.dump();
    boot_to_main_scene();
    expect_outside_untouched();
    // The plain ".corrupt" name is taken by the dangling link, so the copy has to move on to the
    // next number. A test with fs::exists alone would call that name free.
    EXPECT_TRUE(fs::exists(save_path("player_data.json.corrupt1")));
}

TEST_F(HostileFolderTest, ADamagedOrEmptyTableComesBackFromTheNewestBackupAndAStopMidwayLosesNothing) {
    boot_to_main_scene();
    change_player([](PlayerRecord& p) { p.star_coin = 9999; });
    // Puts the 9999 coins into a backup. The amount differs from a new player's 200, so finding it
    // later proves a restore and not a fresh default.
    game->hub().backups.tick(game->hub().now() + 3600);
    game.reset();
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"an empty list", "{\"data\": []}"},
        {"a deep nest", deep_nest()},
        {"torn", "{\"data\": [{\"star_coin\": 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Copies kept for the previous case would otherwise be picked up by the search for this
        // case's copy further down.
        for (const auto& e : fs::directory_iterator(m_dir->path() + "/save"))
            if (e.path().filename().string().find(".corrupt") != std::string::npos) fs::remove_all(e.path());
        std::ofstream(save_path("player_data.json"), std::ios::trunc) << c.text;
        // A stop at each step of the restore: the damage is found again, never a gap.
        for (const char* fault : {"1:before", "1:after"}) {
            // The order matters: the stop before the rename leaves the damage in place for the
            // second run, while a stop after it may already leave the restored table.
            SCOPED_TRACE(fault);
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::setenv("STARHIVE_CRASH_AT_WRITE", fault, 1);
                // The child goes no further than making the tables usable, which is where the
                // restore happens. If the fault point is not reached, it exits with 0 and the
                // SIGKILL check fails.
                make_game();
                game->boot();
                seed_save_tables({game->hub().tables, game->hub().backups, game->hub().log()});
                ::_exit(0);
            }
            int status = 0;
            ::waitpid(pid, &status, 0);
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
            if (std::string(fault) == "1:before") {
                EXPECT_EQ(contents_of(save_path("player_data.json")), c.text) << "the damage keeps its place until replaced";
            }
        }
        boot_to_main_scene();
        EXPECT_EQ(player().star_coin, 9999);
        std::string kept;
        for (const auto& e : fs::directory_iterator(m_dir->path() + "/save"))
            if (e.path().filename().string().find("player_data.json.corrupt") != std::string::npos) kept = contents_of(e.path());
        // The copy must match the damaged text byte for byte, even though the restore was stopped
        // twice before it could finish.
        EXPECT_EQ(kept, c.text) << "the damaged file is kept";
        game.reset();
    }
    // What a stop between moving a folder aside and the restore leaves: the table is gone.
    fs::remove(save_path("player_data.json"));
    boot_to_main_scene();
    EXPECT_EQ(player().star_coin, 9999) << "a missing table comes back from the backup too";
}

TEST_F(HostileFolderTest, LeftoverTempFilesOfEveryFileTheGameWritesGoAtStartAndNoOthers) {
    boot_to_main_scene();
    game.reset();
    // The backup's name contains a time, so the clean-up has to recognise its pattern and cannot
    // work from fixed names alone.
    const std::vector<std::string> leftovers = {"player_data.json.tmp", "backup-1798600000.txt.tmp", "preferences.json.tmp",
                                                "save-export.txt.tmp",  "stats.json.tmp",            "window.json.tmp"};
    for (const auto& name : leftovers) std::ofstream(save_path(name)) << "{\"half";
    fs::create_directory(save_path("stats.json.tmp.keep"));
    // Ends in ".tmp" like the leftovers but belongs to no file of the game, so a clean-up that
    // went by the ending alone would delete it.
    std::ofstream(m_dir->path() + "/save/notes.tmp") << "not ours";
    boot_to_main_scene();
    for (const auto& name : leftovers) EXPECT_FALSE(fs::exists(save_path(name))) << name;
    EXPECT_TRUE(fs::exists(m_dir->path() + "/save/notes.tmp"));
}

TEST_F(HostileFolderTest, AFullDiskAtTheFirstRunStillPlaysWithEveryTableAndTellsThePlayer) {
    // Files beyond a kilobyte cannot be written, as on a nearly full disk.
    struct rlimit was {};
    ::getrlimit(RLIMIT_FSIZE, &was);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, the write fails
    // with an error instead, which is what the game has to handle.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = was;
    // Only the soft limit is lowered; the hard one stays, so the process may raise it again
    // without special rights.
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    boot_to_main_scene();
    ::setrlimit(RLIMIT_FSIZE, &was);
    // The handler comes back after the limit, so no write can meet the small limit while the
    // signal would end the process.
    std::signal(SIGXFSZ, old_handler);
    EXPECT_FALSE(fs::exists(save_path("gifjson")));
    EXPECT_FALSE(table<Gift>().empty()) << "the defaults are played from memory";
    EXPECT_FALSE(table<Planet>().empty());
    EXPECT_FALSE(toasts().empty());
}

}  // namespace
}  // namespace game
