// Kills a scripted session at every file replacement the store makes, before and after the
// rename, and checks what a restart finds.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

#include "core/SaveSeeding.h"
#include "core/SaveStore.h"
#include "core/TableCommit.h"
#include "core/records/TableInfo.h"
#include "engine/platform/FileIO.h"
#include "support/GameFixture.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The fourteen save tables as they stand on disk, folded into one number.
std::uint64_t disk_state(const std::string& data_dir) {
    std::uint64_t h = 1469598103934665603ull;
    auto fold = [&h](const std::string& text) {
        for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
        h = (h ^ 0xff) * 1099511628211ull;
    };
    for (const TableInfo& info : table_infos()) {
        std::string text = "<missing>";
        engine::read_file(save_path_for(data_dir, info.file_name), text);
        fold(std::string(info.file_name));
        fold(text);
    }
    return h;
}

struct Trace {
    std::vector<std::uint64_t> states;  // the disk after each save or commit, in order
    long replacements = 0;
    int table_writes = 0;
    bool killed = false;
};

class CrashTest : public testing::GameFixture {
protected:
    // The scripted session: harvests, a build started and finished, an upgrade, an
    // exploration that takes a planet and one that answers an event, a buff, a pause and
    // the offline income for it.
    void play() {
        boot_to_main_scene();
        // Enough of everything that each action of the script can be paid.
        PlayerRecord p = player();
        p.star_coin = 2000;
        p.gas = 40;
        p.star_dust = 200;
        p.explore_point = 5;
        p.unlock_planet_limit = 3;
        game->hub().save_player(p);
        advance(40);
        press("PlanetView1/HarvestButton");
        press("PlanetView1/MineSlot1/UnLockMine");
        advance(60);
        press("PlanetView1/HarvestButton");
        press("PlanetView1/MineSlot0/UpLevel");
        press("PlanetView1/MineSlot0/EnsureUpLevel");
        press_at(10, 10);
        advance(1);
        press("ButtonUI/EnterBuff");
        advance(1);
        press("BuffCard6/EnsureButton");
        advance(2);
        press("BuffScreen/BuffCloseButton");
        advance(1);
        press("ButtonUI/EnterExplore");
        advance(1);
        game->hub().random().queue(5);
        game->hub().random().queue(0);
        press("ExploreScreen/ExploreButton");
        advance(4);
        press("ExploreScreen/TakePlanet");
        advance(2);
        press("ButtonUI/EnterExplore");
        advance(1);
        game->hub().random().queue(90);
        game->hub().random().queue(0);
        press("ExploreScreen/ExploreButton");
        advance(15);
        press("ExploreScreen/Choice1");
        advance(8);
        press("ExploreScreen/ReturnMine");
        advance(3);
        game->notice(engine::AppNotice::Pause);
        // Ten minutes away: the income is offered, then taken.
        game->fake_clock()->set(game->clock().now() + 600);
        game->notice(engine::AppNotice::Resume);
        advance(1);
        press("OfflineIncomeDialog/OffCloseButton");
        advance(1);
    }

    // Plays the session in a child process with the fault point at `fault` ("" for none)
    // and returns what it saved before it ended.
    Trace run(const std::string& fault) {
        int pipe_fds[2];
        EXPECT_EQ(::pipe(pipe_fds), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(pipe_fds[0]);
            if (fault.empty()) ::unsetenv("STARHIVE_CRASH_AT_WRITE");
            else ::setenv("STARHIVE_CRASH_AT_WRITE", fault.c_str(), 1);
            make_game();
            SaveStore& store = game->hub().store();
            const int out = pipe_fds[1];
            auto send = [out](char kind, std::uint64_t value) {
                char buf[9];
                buf[0] = kind;
                std::memcpy(buf + 1, &value, 8);
                (void)!::write(out, buf, sizeof buf);
            };
            store.set_on_saved([&] { send('S', disk_state(data_dir())); });
            play();
            send('R', static_cast<std::uint64_t>(store.file_replacements()));
            send('W', static_cast<std::uint64_t>(store.write_count()));
            ::_exit(0);
        }
        ::close(pipe_fds[1]);
        Trace t;
        char buf[9];
        while (::read(pipe_fds[0], buf, sizeof buf) == static_cast<ssize_t>(sizeof buf)) {
            std::uint64_t v;
            std::memcpy(&v, buf + 1, 8);
            if (buf[0] == 'S') t.states.push_back(v);
            if (buf[0] == 'R') t.replacements = static_cast<long>(v);
            if (buf[0] == 'W') t.table_writes = static_cast<int>(v);
        }
        ::close(pipe_fds[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        t.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        if (!t.killed) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << fault;
        }
        return t;
    }

    void wipe_saves() {
        for (const auto& e : fs::directory_iterator(m_dir->path() + "/save")) fs::remove_all(e.path());
    }

    // Starts the game on the saves as they are, in a child process with the fault point at
    // `fault`, up to the tables being made usable. Whether the fault killed it.
    bool start_in_child(const std::string& fault) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::setenv("STARHIVE_CRASH_AT_WRITE", fault.c_str(), 1);
            make_game();
            if (game->boot()) seed_save_tables({game->hub().tables, game->hub().backups, game->hub().log()});
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    void copy_saves(const std::string& from, const std::string& to) {
        fs::remove_all(to);
        fs::create_directories(to);
        for (const auto& e : fs::directory_iterator(from)) fs::copy(e.path(), to + "/" + e.path().filename().string());
    }
};

TEST_F(CrashTest, AStopAtAnyWriteLeavesTheLastCommitOrTheOneUnderWayAndNothingElse) {
    const std::uint64_t empty = disk_state(data_dir());
    const Trace whole = run("");
    ASSERT_FALSE(whole.killed);
    ASSERT_GT(whole.states.size(), 20u);
    ASSERT_GT(whole.replacements - whole.table_writes, 5) << "the session makes several multi-table commits";
    // The short run takes every third point; STARHIVE_CRASH_STRIDE=1 takes them all.
    long stride = 3;
    if (const char* s = std::getenv("STARHIVE_CRASH_STRIDE")) stride = std::max(1L, std::atol(s));
    int checked = 0;
    for (long n = 1; n <= whole.replacements; n += stride) {
        for (const char* when : {"before", "after"}) {
            const std::string fault = std::to_string(n) + ":" + when;
            SCOPED_TRACE(fault);
            wipe_saves();
            const Trace cut = run(fault);
            ASSERT_TRUE(cut.killed) << "the fault point was reached";
            const std::size_t done = cut.states.size();
            ASSERT_LE(done, whole.states.size());
            for (std::size_t i = 0; i < done; ++i) ASSERT_EQ(cut.states[i], whole.states[i]) << "a deterministic session";

            // The restart finishes a left journal before anything reads the tables.
            std::set<std::uint64_t> allowed = {done == 0 ? empty : cut.states[done - 1]};
            if (done < whole.states.size()) allowed.insert(whole.states[done]);
            engine::Log quiet;
            quiet.set_echo_to_stderr(false);
            SaveStore probe(quiet);
            probe.set_journal_path(save_path_for(data_dir(), "commit.journal"));
            std::set<std::string> paths;
            for (const TableInfo& info : table_infos()) paths.insert(save_path_for(data_dir(), info.file_name));
            probe.recover_journal(paths);
            EXPECT_TRUE(allowed.count(disk_state(data_dir()))) << "after " << done << " saves";
            for (const auto& e : fs::directory_iterator(m_dir->path() + "/save")) {
                const std::string name = e.path().filename().string();
                EXPECT_EQ(name.find(".corrupt"), std::string::npos) << name;
            }
            // Every table parses, and the game plays on from there.
            boot_to_main_scene();
            for (const auto& l : log_lines()) EXPECT_EQ(l.find("kept as"), std::string::npos) << l;
            game.reset();
            ++checked;
        }
    }
    EXPECT_GT(checked, 10);
}

TEST_F(CrashTest, AStopWhileAJournalIsBeingFinishedIsFinishedAtTheNextStart) {
    const Trace whole = run("");
    ASSERT_FALSE(whole.killed);
    const std::string saves = m_dir->path() + "/save";
    const std::string journal = save_path_for(data_dir(), "commit.journal");
    int journals = 0;
    // The first few points at which a stop leaves a whole journal behind.
    for (long n = 1; n <= whole.replacements && journals < 3; ++n) {
        wipe_saves();
        const Trace cut = run(std::to_string(n) + ":after");
        ASSERT_TRUE(cut.killed);
        if (!fs::exists(journal)) continue;
        ++journals;
        SCOPED_TRACE("journal left at " + std::to_string(n));
        ASSERT_LT(cut.states.size(), whole.states.size());
        const std::uint64_t finished = whole.states[cut.states.size()];
        copy_saves(saves, m_dir->path() + "/left");
        // A stop at every replacement the next start makes, before and after the rename.
        for (long k = 1;; ++k) {
            bool reached = false;
            for (const char* when : {"before", "after"}) {
                SCOPED_TRACE(std::to_string(k) + ":" + when);
                copy_saves(m_dir->path() + "/left", saves);
                reached = start_in_child(std::to_string(k) + ":" + when);
                if (!reached) break;
                make_game();
                ASSERT_TRUE(game->boot());
                seed_save_tables({game->hub().tables, game->hub().backups, game->hub().log()});
                game.reset();
                EXPECT_EQ(disk_state(data_dir()), finished) << "the commit under way, whole";
                EXPECT_FALSE(fs::exists(journal));
                for (const auto& e : fs::directory_iterator(saves))
                    EXPECT_EQ(e.path().filename().string().find(".corrupt"), std::string::npos) << e.path();
            }
            if (!reached) break;
        }
    }
    EXPECT_EQ(journals, 3);
}

}  // namespace
}  // namespace game
