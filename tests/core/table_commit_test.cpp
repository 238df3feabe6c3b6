/*
 * Checks that several table files change together or not at all. A TableCommit gathers staged
 * documents, and the store writes them to a journal, replaces each table and then removes the
 * journal, so an interrupted commit can be finished later. Failures are forced by putting folders
 * where temp files must go, and a restart is a second SaveStore on the same folder, given its
 * journal path before it recovers. The ledger test runs the same commits through the game's hub,
 * where events wait for the commit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <nlohmann/json.hpp>

#include "StoreFixture.h"
#include "core/Currency.h"
#include "core/SaveStore.h"
#include "core/TableCommit.h"
#include "core/TablePaths.h"
#include "core/records/Adv.h"
#include "core/records/PlayerRecord.h"
#include "engine/platform/FileIO.h"
#include "support/GameFixture.h"

namespace game {
namespace {

namespace fs = std::filesystem;

struct CommitTest : testing::StoreTest {
    // These commits stage whole documents; typed reads would look here.
    TablePaths paths{dir.path() + "/", dir.path()};
    std::string journal() const { return path("commit.journal"); }
    // A store as the game has it: journal set, tables a.json and b.json holding {"v": 1}.
    SaveStore& store() {
        // Built on the first call only. Later calls return the same store and do not put the
        // tables back to 1, which matters to tests that call this in a loop.
        if (!m_store) {
            m_store = std::make_unique<SaveStore>(log);
            m_store->set_journal_path(journal());
            for (const char* name : {"a.json", "b.json"}) m_store->save_json_file(path(name), table(1));
        }
        return *m_store;
    }
    static nlohmann::json table(int v) { return {{"data", {{{"v", v}}}}}; }
    // Reads the file itself, past whatever the store holds in memory, so a test can tell the two
    // apart. A file that can't be read gives -1, which no test uses as a table value.
    int on_disk(const std::string& name) const {
        std::string text;
        if (!engine::read_file(path(name), text)) return -1;
        return nlohmann::json::parse(text)["data"][0]["v"].get<int>();
    }
    static void write_file(const std::string& file, const std::string& text) { std::ofstream(file) << text; }
    // The full paths recovery may write to; a journal naming any other path is refused whole.
    std::set<std::string> tables() const { return {path("a.json"), path("b.json")}; }

private:
    std::unique_ptr<SaveStore> m_store;
};

TEST_F(CommitTest, StagesUntilCommitThenWritesEveryTableAndRemovesTheJournal) {
    TableCommit tx(store(), paths);
    int heard = 0;
    tx.stage(path("a.json"), table(2));
    tx.stage(path("b.json"), table(3));
    tx.stage(path("a.json"), table(4));  // staged twice: the last one counts
    tx.after_commit([&] { ++heard; });
    EXPECT_EQ(on_disk("a.json"), 1);
    EXPECT_EQ(on_disk("b.json"), 1);
    // Asks the store as well as the disk, since a staged change could leak into memory without
    // reaching a file.
    EXPECT_EQ((*store().load_json_file(path("a.json")))["data"][0]["v"], 1) << "the store sees no staged change";
    ASSERT_TRUE(tx.commit());
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(on_disk("a.json"), 4);
    EXPECT_EQ(on_disk("b.json"), 3);
    EXPECT_FALSE(fs::exists(journal()));
    EXPECT_FALSE(fs::exists(journal() + ".tmp"));
    // The callbacks go with the staged tables, so a second commit succeeds without calling them
    // again.
    EXPECT_TRUE(tx.commit()) << "a spent commit is empty and commits nothing";
    EXPECT_EQ(heard, 1);
}

TEST_F(CommitTest, AJournalThatCannotBeWrittenLeavesEveryTableAndRaisesNothing) {
    TableCommit tx(store(), paths);
    // A folder at that path makes opening the file fail even for root, whom permission bits would
    // not stop.
    fs::create_directory(journal() + ".tmp");  // in the way of the journal's temp file
    int heard = 0;
    tx.stage(path("a.json"), table(2));
    tx.stage(path("b.json"), table(2));
    tx.after_commit([&] { ++heard; });
    // The journal is written before any table, so failing here leaves nothing half done.
    EXPECT_FALSE(tx.commit());
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(on_disk("a.json"), 1);
    EXPECT_EQ(on_disk("b.json"), 1);
    EXPECT_EQ((*store().load_json_file(path("b.json")))["data"][0]["v"], 1);
    EXPECT_FALSE(lines.empty()) << "the reason is logged";
}

TEST_F(CommitTest, ATableThatCannotBeReplacedIsFinishedFromTheJournal) {
    TableCommit tx(store(), paths);
    // Blocks only the replacement of b.json. The journal and a.json still go through, which leaves
    // the commit half applied.
    fs::create_directory(path("b.json.tmp"));
    tx.stage(path("a.json"), table(5));
    tx.stage(path("b.json"), table(5));
    EXPECT_TRUE(tx.commit()) << "the journal on disk is the commit";
    EXPECT_EQ(on_disk("a.json"), 5);
    EXPECT_EQ(on_disk("b.json"), 1);
    EXPECT_TRUE(fs::exists(journal()));
    // The file still holds 1, but the store already answers with the committed 5, so readers never
    // see half a commit.
    EXPECT_EQ((*store().load_json_file(path("b.json")))["data"][0]["v"], 5);
    // The next start finishes it.
    fs::remove(path("b.json.tmp"));
    // A new store shares no memory with the first, so the 5 it writes can only come from the
    // journal.
    SaveStore next(log);
    next.set_journal_path(journal());
    EXPECT_TRUE(next.recover_journal(tables()));
    EXPECT_EQ(on_disk("b.json"), 5);
    EXPECT_FALSE(fs::exists(journal()));
}

TEST_F(CommitTest, ALaterWriteFinishesAnUnfinishedCommitFirst) {
    TableCommit tx(store(), paths);
    fs::create_directory(path("b.json.tmp"));
    tx.stage(path("a.json"), table(5));
    tx.stage(path("b.json"), table(5));
    ASSERT_TRUE(tx.commit());
    // If 6 were written now, replaying the pending journal would later put a.json back to 5. The
    // store tries to finish the journal first, and b.json still blocks it.
    EXPECT_FALSE(store().save_json_file(path("a.json"), table(6))) << "would be undone by the journal";
    fs::remove(path("b.json.tmp"));
    // The same call now finishes b.json at 5, drops the journal and only then writes 6. In the
    // other order a.json would end at 5.
    EXPECT_TRUE(store().save_json_file(path("a.json"), table(6)));
    EXPECT_EQ(on_disk("b.json"), 5);
    EXPECT_EQ(on_disk("a.json"), 6);
    EXPECT_FALSE(fs::exists(journal()));
}

TEST_F(CommitTest, AJournalThatCannotBeAppliedAtStartStaysAndNoLaterWriteGoesOverIt) {
    // A stop left the journal of {a: 7, b: 8}; at the next start one table cannot be replaced.
    for (const char* failing : {"a.json", "b.json"}) {
        SCOPED_TRACE(failing);
        store();
        const std::string left = nlohmann::json{{"commit", {{{"path", path("a.json")}, {"table", table(7)}},
                                                            {{"path", path("b.json")}, {"table", table(8)}}}}}.dump();
        write_file(journal(), left);
        fs::create_directory(path(failing) + ".tmp");
        SaveStore next(log);
        next.set_journal_path(journal());
        // False because one table is still unwritten, yet the entries are loaded and both tables
        // read as committed.
        EXPECT_FALSE(next.recover_journal(tables()));
        EXPECT_EQ((*next.load_json_file(path("a.json")))["data"][0]["v"], 7) << "this run reads the commit";
        EXPECT_EQ((*next.load_json_file(path("b.json")))["data"][0]["v"], 8);

        // Neither a commit nor a single save may replace or outrun the journal while it is pending.
        EXPECT_FALSE(next.commit({{path("a.json"), table(20)}, {path("c.json"), table(20)}}));
        // Refused even though the pending journal does not mention c.json: any write waits for it.
        EXPECT_FALSE(next.save_json_file(path("c.json"), table(21)));
        std::string journal_text;
        ASSERT_TRUE(engine::read_file(journal(), journal_text));
        // Compared as text, so the refused attempts did not even rewrite the journal.
        EXPECT_EQ(journal_text, left);

        fs::remove(path(failing) + ".tmp");
        // Finishing the old journal gives a.json 7 and b.json 8, then the new commit takes a.json
        // to 20.
        EXPECT_TRUE(next.commit({{path("a.json"), table(20)}, {path("c.json"), table(20)}}));
        EXPECT_EQ(on_disk("a.json"), 20);
        EXPECT_EQ(on_disk("b.json"), 8) << "the pending commit was finished first";
        EXPECT_FALSE(fs::exists(journal()));
        fs::remove(path("c.json"));
    }
}

TEST_F(CommitTest, AJournalNamesItsTablesInItsFolderSoTheFolderMayMoveBeforeTheRestart) {
    TableCommit tx(store(), paths);
    fs::create_directory(path("b.json.tmp"));  // the commit stays in its journal
    tx.stage(path("a.json"), table(5));
    tx.stage(path("b.json"), table(6));
    ASSERT_TRUE(tx.commit());
    std::string text;
    ASSERT_TRUE(engine::read_file(journal(), text));
    const auto doc = nlohmann::json::parse(text);
    // Bare names rather than full paths, so recovery can resolve them against the folder the
    // journal is in.
    EXPECT_EQ(doc["commit"][0]["path"], "a.json");
    EXPECT_EQ(doc["commit"][1]["path"], "b.json");

    fs::remove(path("b.json.tmp"));
    const std::string moved = dir.path() + "/moved";
    fs::create_directory(moved);
    // Moves the journal along with its tables while b.json still holds 1; the 6 exists only in the
    // journal.
    for (const char* name : {"a.json", "b.json", "commit.journal"}) fs::rename(path(name), moved + "/" + name);
    SaveStore next(log);
    next.set_journal_path(moved + "/commit.journal");
    EXPECT_TRUE(next.recover_journal({moved + "/a.json", moved + "/b.json"}));
    std::string b;
    ASSERT_TRUE(engine::read_file(moved + "/b.json", b));
    EXPECT_EQ(nlohmann::json::parse(b)["data"][0]["v"], 6);
}

TEST_F(CommitTest, WhatIsNotAFileWhereTheJournalGoesIsKeptAsideAndCommitsWork) {
    const std::string outside = dir.path() + "/outside.txt";
    struct Case {
        const char* what;
        // Called inside the loop, because each obstacle can be planted only after the one before
        // it has been cleared.
        std::function<void()> plant;
    };
    // The pipe is the awkward one: opening it to read with no writer would block, so its type has
    // to be known before it is opened.
    const Case cases[] = {
        {"a folder", [&] { fs::create_directories(journal() + "/inside"); }},
        {"a link to a file elsewhere", [&] { fs::create_symlink(outside, journal()); }},
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(journal().c_str(), 0644), 0); }},
        {"a folder in the way of its temp file", [&] { fs::create_directory(journal() + ".tmp"); }},
        {"a link in the way of its temp file", [&] { fs::create_symlink(outside, journal() + ".tmp"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write_file(outside, "theirs");
        store();
        c.plant();
        SaveStore next(log);
        next.set_journal_path(journal());
        // There is no commit to recover, so this is false, but the call moves the obstacle aside.
        // Without it, a folder at the temp path makes a commit fail, as tested above.
        EXPECT_FALSE(next.recover_journal(tables()));
        EXPECT_TRUE(next.commit({{path("a.json"), table(3)}, {path("b.json"), table(4)}}));
        EXPECT_EQ(on_disk("a.json"), 3);
        EXPECT_EQ(on_disk("b.json"), 4);
        // Looks at the entry itself without following links; a plain existence check would follow
        // a link left behind.
        EXPECT_EQ(fs::symlink_status(journal()).type(), fs::file_type::not_found);
        std::string theirs;
        engine::read_file(outside, theirs);
        EXPECT_EQ(theirs, "theirs") << "nothing written through the link";
        for (const auto& e : fs::directory_iterator(dir.path())) {
            // What was kept aside may be a folder with something in it, which a plain remove would
            // refuse.
            if (e.path().string().find(".corrupt") != std::string::npos) fs::remove_all(e.path());
        }
    }
}

TEST_F(CommitTest, RecoveryAppliesAWholeJournalAndDropsAnythingElse) {
    const std::string whole = nlohmann::json{{"commit", {{{"path", path("a.json")}, {"table", table(7)}},
                                                         {{"path", path("b.json")}, {"table", table(8)}}}}}.dump();
    struct Case {
        const char* what;
        std::string journal_text;
        // True puts the text in the temp file, as if the run stopped before it became the journal.
        bool as_temp;
        int a, b;
    };
    // In the case with an outside path, the valid entry for a.json comes first and still must not
    // be applied. The whole journal is checked before any table is written.
    const Case cases[] = {
        {"complete", whole, false, 7, 8},
        {"only the temp file: the commit never happened", whole, true, 1, 1},
        {"torn", whole.substr(0, whole.size() / 2), false, 1, 1},
        {"a path outside the tables", nlohmann::json{{"commit", {{{"path", path("a.json")}, {"table", table(7)}},
                                                                 {{"path", path("evil")}, {"table", table(8)}}}}}.dump(),
         false, 1, 1},
        {"a table that is not an object", nlohmann::json{{"commit", {{{"path", path("a.json")}, {"table", 5}}}}}.dump(),
         false, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SaveStore fresh(log);
        fresh.set_journal_path(journal());
        // Puts both tables back to 1 before the journal is planted, since a save made afterwards
        // would have to deal with that journal first.
        fresh.save_json_file(path("a.json"), table(1));
        fresh.save_json_file(path("b.json"), table(1));
        write_file(c.as_temp ? journal() + ".tmp" : journal(), c.journal_text);
        fresh.recover_journal(tables());
        EXPECT_EQ(on_disk("a.json"), c.a);
        EXPECT_EQ(on_disk("b.json"), c.b);
        EXPECT_FALSE(fs::exists(journal()));
        EXPECT_FALSE(fs::exists(journal() + ".tmp"));
        EXPECT_FALSE(fs::exists(path("evil")));
        for (const auto& e : fs::directory_iterator(dir.path())) {
            if (e.path().string().find(".corrupt") != std::string::npos) fs::remove(e.path());
        }
    }
}

class LedgerCommitTest : public testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        boot_to_main_scene();
        // Drops whatever booting recorded, so the event counts below cover the test's own changes
        // only.
        clear_records();
    }
};

TEST_F(LedgerCommitTest, StagedLedgerChangesAnnounceOnlyAfterTheCommit) {
    Mining& hub = game->hub();
    const PlayerRecord before = player();
    {
        TableCommit dropped(hub.tables);
        ASSERT_TRUE(hub.is_update_currency(star_coin_id, opt_add, 500, dropped));
        // Reading through the commit shows the staged balance, while player() below still shows
        // the stored one.
        EXPECT_EQ(dropped.read<PlayerRecord>().front().star_coin, before.star_coin + 500);
    }
    EXPECT_EQ(player().star_coin, before.star_coin) << "a commit never made writes nothing";
    EXPECT_TRUE(events_named("update_currency").empty());

    TableCommit tx(hub.tables);
    ASSERT_TRUE(hub.is_update_currency(star_coin_id, opt_add, 500, tx));
    ASSERT_TRUE(hub.is_update_currency(star_coin_id, opt_spend, 200, tx)) << "sees the staged 500";
    // The staged balance is 300 above the start, so this asks for one coin too many: from 1000 it
    // would be 1301 out of 1300.
    EXPECT_FALSE(hub.is_update_currency(star_coin_id, opt_spend, before.star_coin + 301, tx));
    EXPECT_TRUE(tx.change<Adv>([](std::vector<Adv>& offers) {
        offers.front().use_counts = 2;
        return true;
    }));
    // Returning false discards the edit, so the 9 is lost and the 2 staged before it stands.
    EXPECT_FALSE(tx.change<Adv>([](std::vector<Adv>& offers) {
        offers.front().use_counts = 9;
        return false;
    }));
    EXPECT_TRUE(events_named("update_currency").empty());
    ASSERT_TRUE(tx.commit());
    // One event for the gain and one for the spend; the refused spend adds none.
    EXPECT_EQ(events_named("update_currency").size(), 2u);
    EXPECT_EQ(player().star_coin, before.star_coin + 300);
    // Makes the read below come from the file, proving the change was written.
    hub.store().forget(hub.tables.path<Adv>());
    EXPECT_EQ(table<Adv>().front().use_counts, 2);
}

}  // namespace
}  // namespace game
