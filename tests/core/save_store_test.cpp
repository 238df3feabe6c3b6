/*
 * Exercises SaveStore on real files in the fixture's folder, together with the file and JSON
 * helpers beneath it. The tests cover loading and saving of raw documents, writes that fail or
 * meet links, input that is no regular file or nests too deeply, and typed reads and changes of
 * records. A store keeps what it has loaded or saved, so a test that wants to know what is on disk
 * asks a second, fresh store. The fixture supplies the log, its captured lines, path() and
 * write_raw().
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <nlohmann/json.hpp>

#include "core/SaveStore.h"
#include "core/records/PlayerRecord.h"
#include "engine/platform/FileIO.h"
#include "engine/platform/JsonText.h"
#include "StoreFixture.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using testing::StoreTest;

TEST_F(StoreTest, MissingAndNonObjectFilesLogTheirLinesAndGiveNothing) {
    SaveStore store(log);
    EXPECT_FALSE(store.load_json_file(path("nothing.json")));
    // list.json is valid JSON of the wrong kind and broken.json does not parse at all; both end in
    // the same message, while a file that is not there has its own.
    write_raw("list.json", "[1, 2]");
    EXPECT_FALSE(store.load_json_file(path("list.json")));
    write_raw("broken.json", "{\"data\": [");
    EXPECT_FALSE(store.load_json_file(path("broken.json")));
    // Each line names the file it is about.
    EXPECT_EQ(lines, (std::vector<std::string>{"文件读取路径输入错误: " + path("nothing.json"),
                                               "文件转换为字典错误: " + path("list.json"),
                                               "文件转换为字典错误: " + path("broken.json")}));
}

TEST_F(StoreTest, SaveThenReadKeepsRecordsExactly) {
    SaveStore store(log);
    nlohmann::json doc = {{"data", {{{"a", 2}, {"t", 1798675200.123456}, {"s", "星币"}}}}};
    ASSERT_TRUE(store.save_json_file(path("t.json"), doc));
    // A fresh store reads the file itself, not the cache.
    SaveStore fresh(log);
    auto back = fresh.load_json_file(path("t.json"));
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)["data"][0]["a"], 2);
    // The time must come back as the very same double, so this compares exactly and allows no
    // tolerance.
    EXPECT_EQ((*back)["data"][0]["t"].get<double>(), 1798675200.123456);
    EXPECT_EQ((*back)["data"][0]["s"], "星币");
    std::string text;
    engine::read_file(path("t.json"), text);
    EXPECT_EQ(text.find('\n'), std::string::npos) << "written compact";
}

TEST_F(StoreTest, AFailedWriteLeavesTheOldFileAndNoTempFile) {
    SaveStore store(log);
    // The first save gives the file a known content, {"data": [1]}, which must outlive the failed
    // one.
    ASSERT_TRUE(store.save_json_file(path("t.json"), {{"data", {1}}}));
    // A folder in the way of the temp file makes the write fail.
    std::filesystem::create_directory(path("t.json.tmp"));
    EXPECT_FALSE(store.save_json_file(path("t.json"), {{"data", {2}}}));
    // The folder goes before the file is read again, so the rest of the test runs without the
    // obstacle.
    std::filesystem::remove(path("t.json.tmp"));
    SaveStore fresh(log);
    EXPECT_EQ((*fresh.load_json_file(path("t.json")))["data"][0], 1);
    EXPECT_FALSE(lines.empty());
}

TEST_F(StoreTest, AWriteNeverGoesThroughALinkNorOutsideItsFolder) {
    namespace fs = std::filesystem;
    // Stands for somebody else's file. It is where the planted links lead, and a save must neither
    // change it nor create it.
    const std::string outside = path("elsewhere/profile");
    struct Case {
        const char* what;
        std::function<void()> plant;
        bool outside_exists;  // the outside file is there before the write
    };
    // The link is planted either at the temp name or at the final name, and its target either
    // exists or not. In each case the save must still succeed and leave a regular file of its own
    // at t.json, with no temp file behind.
    const Case cases[] = {
        {"a dangling link as the temp file", [&] { fs::create_symlink(outside, path("t.json.tmp")); }, false},
        {"a link to a file as the temp file", [&] { fs::create_symlink(outside, path("t.json.tmp")); }, true},
        {"the file itself a link", [&] { fs::create_symlink(outside, path("t.json")); }, true},
        {"the file itself a dangling link", [&] { fs::create_symlink(outside, path("t.json")); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(path("elsewhere"));
        fs::create_directory(path("elsewhere"));
        if (c.outside_exists) std::ofstream(outside) << "theirs";
        c.plant();
        SaveStore store(log);
        EXPECT_TRUE(store.save_json_file(path("t.json"), {{"data", {1}}}));
        // A read that fails is expected to leave the string as it was, so this text survives when
        // the outside file does not exist.
        std::string theirs = "<missing>";
        engine::read_file(outside, theirs);
        EXPECT_EQ(theirs, c.outside_exists ? "theirs" : "<missing>");
        EXPECT_EQ(engine::entry_kind(path("t.json")), engine::EntryKind::file);
        EXPECT_EQ(engine::entry_kind(path("t.json.tmp")), engine::EntryKind::missing);
        // Clears what the case left behind, because create_symlink throws if its name is already
        // taken. The elsewhere folder is renewed at the top of the loop.
        for (const auto& e : fs::directory_iterator(dir.path()))
            if (e.path().filename() != "elsewhere") fs::remove_all(e.path());
    }
}

TEST_F(StoreTest, OnlyRegularFilesAreReadAndAPipeIsRefusedAtOnce) {
    namespace fs = std::filesystem;
    write_raw("real.json", "{}");
    fs::create_symlink(path("real.json"), path("link.json"));
    // Opening a pipe that has no writer normally blocks, so without a check of the file's kind
    // this test would hang instead of failing.
    ASSERT_EQ(::mkfifo(path("pipe.json").c_str(), 0644), 0);
    fs::create_directory(path("folder.json"));
    std::string text;
    EXPECT_TRUE(engine::read_file(path("link.json"), text)) << "a link to a file is read where links are allowed";
    EXPECT_FALSE(engine::read_own_file(path("link.json"), text)) << "but not as one of the game's own files";
    for (const char* name : {"pipe.json", "folder.json"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(engine::read_file(path(name), text));
        EXPECT_FALSE(engine::read_own_file(path(name), text));
        // The store must refuse them as well, not just the two helpers it could be built on.
        SaveStore store(log);
        EXPECT_FALSE(store.load_json_file(path(name)));
    }
}

TEST(JsonNesting, DeepInputIsRefusedBeforeAnythingRecursesOverIt) {
    // nested(3, '[', ']') gives [[[]]], so depth is the number of levels open at the innermost
    // point.
    auto nested = [](int depth, char open, char close) { return std::string(depth, open) + std::string(depth, close); };
    struct Case {
        std::string text;
        bool parses;
    };
    // The limit itself still parses and one level more does not. Brackets inside a string open no
    // level, so counting must follow quotes and escaped quotes; otherwise a long text full of
    // brackets would be refused.
    const Case cases[] = {
        {nested(engine::json_depth_limit, '[', ']'), true},
        {nested(engine::json_depth_limit + 1, '[', ']'), false},
        {nested(70000, '[', ']'), false},
        {"{\"a\":" + nested(70000, '[', ']') + "}", false},
        {std::string(70000, '[') + "1", false},  // torn as well as deep
        {"{\"s\": \"" + std::string(70000, '[') + "\"}", true},  // brackets in a string are text
        {"{\"s\": \"\\\"[[[\"}", true},                   // after an escaped quote, still text
    };
    for (const auto& c : cases) {
        // Cut to 40 characters so that a failure does not print 70000 brackets.
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(!engine::parse_json(c.text).is_discarded(), c.parses);
    }
}

TEST_F(StoreTest, TypedChangeWritesTheWholeTable) {
    SaveStore store(log);
    ASSERT_TRUE(store.save_json_file(path("player_data.json"), {{"data", {{{"star_coin", 5}, {"gas", 1}}}}}));
    // The callback edits the decoded records in place, and the table is then written out from
    // them. Coins go from 5 to 15, and gas, which the callback does not touch, must still be 1 in
    // the file.
    store.change<PlayerRecord>(path("player_data.json"), [](std::vector<PlayerRecord>& p) {
        p[0].star_coin += 10;
        return true;
    });
    SaveStore fresh(log);
    auto back = fresh.read<PlayerRecord>(path("player_data.json"));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].star_coin, 15);
    EXPECT_EQ(back[0].gas, 1);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(StoreTest, ABadFieldIsReportedOncePerVersionOfTheFile) {
    SaveStore store(log);
    write_raw("player_data.json", R"({"data":[{"star_coin":"lots"}]})");
    // The bad text reads as the default 0 each time, but five reads of unchanged content must not
    // log five times.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(store.read<PlayerRecord>(path("player_data.json"))[0].star_coin, 0);
    // Counts just the lines about star_coin, because the record lacks other fields too and those
    // may be reported as well.
    auto about_star_coin = [&] {
        return std::count_if(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.find("star_coin") != std::string::npos; });
    };
    EXPECT_EQ(about_star_coin(), 1);
    // Saving new content makes a new version, so its bad field is reported once more even though
    // the file and the field are the same.
    store.save_json_file(path("player_data.json"), {{"data", {{{"star_coin", "still bad"}}}}});
    store.read<PlayerRecord>(path("player_data.json"));
    EXPECT_EQ(about_star_coin(), 2);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Records are served from a decoded copy: every way a table changes must show at the next
// typed read, or a reader would act on a stale balance.
TEST_F(StoreTest, TypedReadsFollowEveryWayATableChanges) {
    // Each step below leaves a different balance from the one before (1, 0, 7, 8, then 9), so a
    // stale copy shows up as the previous number.
    SaveStore store(log);
    const std::string file = path("player_data.json");
    auto coins = [&] { return store.read<PlayerRecord>(file).at(0).star_coin; };
    auto raw = [](double coins) { return nlohmann::json{{"data", {{{"star_coin", coins}}}}}; };
    ASSERT_TRUE(store.save_json_file(file, raw(1)));
    EXPECT_EQ(coins(), 1);
    // Writes a default record, whose balance is 0, through the typed path, where the line before
    // it used a raw document.
    store.write(file, std::vector<PlayerRecord>{PlayerRecord{}});
    EXPECT_EQ(coins(), 0);
    store.change<PlayerRecord>(file, [](std::vector<PlayerRecord>& p) {
        p[0].star_coin = 7;
        return true;
    });
    EXPECT_EQ(coins(), 7);
    // A commit of several tables must refresh the decoded copy of each file it writes, just as a
    // single save does.
    ASSERT_TRUE(store.commit({{file, raw(8)}, {path("other.json"), {{"data", nlohmann::json::array()}}}}));
    EXPECT_EQ(coins(), 8);
    write_raw("player_data.json", R"({"data":[{"star_coin":9}]})");
    EXPECT_EQ(coins(), 8);  // the store is the only writer: its copy stands until forgotten
    store.forget(file);
    EXPECT_EQ(coins(), 9);
    // A copy handed out is the caller's: changing it changes nothing kept.
    auto mine = store.read<PlayerRecord>(file);
    // Would show as 100 below if read() handed out a reference to the store's own records.
    mine[0].star_coin = 100;
    EXPECT_EQ(coins(), 9);
    // A failed write drops the copy, so the next read goes back to the file as it stands.
    std::filesystem::create_directory(path("player_data.json.tmp"));
    EXPECT_FALSE(store.save_json_file(file, raw(10)));
    std::filesystem::remove(path("player_data.json.tmp"));
    EXPECT_EQ(coins(), 9);
}

}  // namespace
}  // namespace game
