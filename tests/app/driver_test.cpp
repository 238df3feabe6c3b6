/*
 * Exercises the script driver itself: its commands, its refusals and its exit code, along with the
 * command line and the save text. DriverRun runs a list of commands against the game and keeps the
 * answers, the exit code and the data folder for the checks. Answers are matched to commands by
 * position. A test that runs the game twice clears the answers in between, so that its indexes
 * start at zero again. Refused commands are mixed with good ones to show that the session goes on
 * after them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "DriverRun.h"
#include "core/SaveText.h"

namespace game {
namespace {

using nlohmann::json;

// Thirteen commands go in and twelve answers come out: quit is answered itself, and the hub after
// it is not. The same table is asked for before and after login, because it can be read only once
// the player is admitted.
TEST(Driver, PlaysFromLoginToTheMainSceneAndAnswersEveryLine) {
    DriverRun d;
    d.run({
        {{"cmd", "get"}, {"path", "LoginButton"}},
        {{"cmd", "table"}, {"name", "player_data"}},
        {{"cmd", "press"}, {"path", "LoginButton"}},
        {{"cmd", "advance"}, {"seconds", 2.5}},
        {{"cmd", "get"}, {"path", "MainScene/ButtonUI"}},
        {{"cmd", "table"}, {"name", "player_data"}},
        {{"cmd", "call"}, {"op", "currency_unit_mapping"}, {"args", {1.5e3}}},
        {{"cmd", "call"}, {"op", "_role_type"}, {"args", {1}}},
        {{"cmd", "press"}, {"path", "NoSuchNode"}},
        {{"cmd", "bogus"}},
        {{"cmd", "hub"}},
        {{"cmd", "quit"}},
        {{"cmd", "hub"}},
    });
    ASSERT_EQ(d.answers.size(), 12u) << "one answer per command, none after quit";
    EXPECT_EQ(d.exit_code, 0);
    EXPECT_EQ(d.answers[0]["node"]["name"], "LoginButton");
    EXPECT_FALSE(d.answers[1]["ok"]) << "no save table before admission";
    // The driver steps 60 frames a second, so 2.5 s makes 150 frames.
    EXPECT_EQ(d.answers[3]["frames"], 150);
    EXPECT_TRUE(d.answers[4]["ok"]);
    EXPECT_TRUE(d.answers[5]["data"].is_array());
    EXPECT_EQ(d.answers[6]["result"], "1.5k");
    EXPECT_EQ(d.answers[7]["result"], "远程");
    // An unknown node and an unknown command both give a refusal, and the hub command after them
    // is still answered.
    EXPECT_FALSE(d.answers[8]["ok"]);
    EXPECT_FALSE(d.answers[9]["ok"]);
    EXPECT_EQ(d.answers[10]["hub"]["is_handle_mouse_action"], false);
    EXPECT_TRUE(std::filesystem::exists(d.data_dir() + "planet.json")) << "save-path rule: dir text + file name";
}

// The second toast carries a number where text is needed. It must be refused and leave the first
// one standing, which is why the label is read last.
TEST(Driver, LogsEventsSoundsAndToastsAndRaisesEventsByName) {
    DriverRun d;
    d.run({
        {{"cmd", "press"}, {"path", "LoginButton"}},
        {{"cmd", "advance"}, {"seconds", 2.5}},
        {{"cmd", "log"}},
        {{"cmd", "emit"}, {"event", "toast"}, {"args", {"星币不足"}}},
        {{"cmd", "emit"}, {"event", "toast"}, {"args", {1}}},
        {{"cmd", "log"}},
        {{"cmd", "get"}, {"path", "Toast/Label"}},
    });
    ASSERT_EQ(d.answers.size(), 7u);
    bool saw_close_explore = false, saw_bgm = false;
    // The log holds other entries as well, so the wanted ones are searched for and their order is
    // not checked.
    for (auto& e : d.answers[2]["entries"]) {
        if (e["kind"] == "event" && e["name"] == "close_explore") saw_close_explore = true;
        if (e["kind"] == "bgm" && e["name"] == "MiningBgm") saw_bgm = true;
    }
    EXPECT_TRUE(saw_close_explore);
    EXPECT_TRUE(saw_bgm);
    EXPECT_TRUE(d.answers[3]["ok"]);
    EXPECT_FALSE(d.answers[4]["ok"]);
    bool saw_toast = false, saw_sfx = false;
    for (auto& e : d.answers[5]["entries"]) {
        if (e["kind"] == "toast" && e["text"] == "星币不足") saw_toast = true;
        if (e["kind"] == "sfx" && e["name"] == "Toast") saw_sfx = true;
    }
    EXPECT_TRUE(saw_toast);
    EXPECT_TRUE(saw_sfx);
    EXPECT_EQ(d.answers[6]["node"]["text"], "星币不足");
}

// Scripted SDK outcomes, the clock, table names and screenshots in one run, with the platform name
// given on the command line. An sdk command with no key the driver knows is refused.
TEST(Driver, ScriptedSdkAndFakeClockAndTables) {
    DriverRun d;
    d.run({
        {{"cmd", "press"}, {"path", "LoginButton"}},
        {{"cmd", "sdk"}, {"nothing", 1}},
        {{"cmd", "sdk"}, {"login", 200}},
        {{"cmd", "sdk"}, {"age_check", 500}},
        {{"cmd", "advance"}, {"seconds", 2.5}},
        {{"cmd", "clock"}, {"unix", 1798700000.5}},
        {{"cmd", "set_table"}, {"name", "../etc"}, {"data", json::array()}},
        {{"cmd", "screenshot"}, {"file", d.dir.path() + "/shot.png"}},
        {{"cmd", "screenshot"}, {"file", d.dir.path() + "/small.png"}, {"width", 360}, {"height", 640}},
        {{"cmd", "screenshot"}, {"file", d.dir.path() + "/none.png"}, {"width", 0}, {"height", 640}},
    }, "--os Android");
    ASSERT_EQ(d.answers.size(), 10u);
    EXPECT_FALSE(d.answers[1]["ok"]);
    EXPECT_TRUE(d.answers[3]["ok"]);
    EXPECT_TRUE(d.answers[5]["ok"]);
    EXPECT_FALSE(d.answers[6]["ok"]) << "table names cannot leave the data folder";
    EXPECT_TRUE(d.answers[7]["ok"]) << d.answers[7].dump();
    EXPECT_TRUE(std::filesystem::exists(d.dir.path() + "/shot.png"));
    // A PNG's width and height stand big-endian at bytes 16 and 20.
    std::ifstream png(d.dir.path() + "/small.png", std::ios::binary);
    // Zeroed, so that a missing or short file gives a size of 0 and fails the checks instead of
    // comparing leftover memory.
    unsigned char header[24] = {};
    png.read(reinterpret_cast<char*>(header), sizeof header);
    // The bytes must be unsigned: 640 is stored as 0, 0, 2, 128, and 2 * 256 + 128 gives 640,
    // while a signed 128 would turn negative and spoil the sum.
    auto be32 = [&](int at) { return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]; };
    EXPECT_EQ(be32(16), 360);
    EXPECT_EQ(be32(20), 640);
    EXPECT_FALSE(d.answers[9]["ok"]);
    // A refused size must not leave an empty or partial file behind.
    EXPECT_FALSE(std::filesystem::exists(d.dir.path() + "/none.png"));
}

// A data folder named on the command line that does not exist yet is made on the first run,
// so the defaults are seeded there instead of every save failing behind a working screen.
TEST(Driver, ADataFolderThatDoesNotExistYetIsMadeAndSeeded) {
    DriverRun d;
    // The closing slash matters: file names are added straight to this text, so without it the
    // tables would be named "savesplanet.json" and so on, one folder higher.
    const std::string folder = d.dir.path() + "/fresh/saves/";
    d.run({{{"cmd", "press"}, {"path", "LoginButton"}},
           {{"cmd", "advance"}, {"seconds", 2.5}},
           {{"cmd", "table"}, {"name", "planet"}}},
          "--data-dir " + folder);
    ASSERT_EQ(d.answers.size(), 3u);
    EXPECT_TRUE(d.answers[2]["ok"]) << d.answers[2].dump();
    EXPECT_FALSE(d.answers[2]["data"].empty()) << "the default planets were copied";
    EXPECT_TRUE(std::filesystem::exists(folder + "planet.json"));
}

// Values too large for the integer they are meant for must be refused before conversion, since
// casting an out-of-range double is undefined in C++. Depth is the exception, as a huge one simply
// means no limit. At 60 frames a second 1e18 s would be 6e19 frames, more than 64 bits can count.
// The valid _role_type call in the middle shows that the refusals did no harm.
TEST(Driver, NumbersBeyondAWholeNumberRangeAreRefusedNotCast) {
    DriverRun d;
    d.run({
        {{"cmd", "call"}, {"op", "_role_type"}, {"args", {1e20}}},
        {{"cmd", "call"}, {"op", "is_update_currency"}, {"args", {-1e12, 0, 5}}},
        {{"cmd", "sdk"}, {"ad", 1e20}},
        {{"cmd", "tree"}, {"depth", 1e300}},
        {{"cmd", "call"}, {"op", "_role_type"}, {"args", {0}}},
        {{"cmd", "advance"}, {"seconds", 1e18}},
        {{"cmd", "advance"}, {"seconds", -1}},
        {{"cmd", "advance"}, {"seconds", 0}},
    });
    ASSERT_EQ(d.answers.size(), 8u);
    EXPECT_FALSE(d.answers[0]["ok"]) << d.answers[0].dump();
    EXPECT_FALSE(d.answers[1]["ok"]) << d.answers[1].dump();
    EXPECT_FALSE(d.answers[2]["ok"]) << d.answers[2].dump();
    EXPECT_TRUE(d.answers[3]["ok"]) << "an absurd depth lists the whole tree";
    EXPECT_EQ(d.answers[4]["result"], "近程");
    EXPECT_FALSE(d.answers[5]["ok"]) << "a frame count that cannot be run is refused";
    EXPECT_FALSE(d.answers[6]["ok"]);
    // Zero seconds is the lowest accepted value: it succeeds and runs no frames.
    EXPECT_EQ(d.answers[7]["frames"], 0);
    EXPECT_EQ(d.exit_code, 0);
}

TEST(Driver, ASaveExportedByOneScriptImportsBackInAnother) {
    DriverRun d;
    d.run({{{"cmd", "press"}, {"path", "LoginButton"}}, {{"cmd", "advance"}, {"seconds", 3}}, {{"cmd", "export_save"}}});
    ASSERT_EQ(d.answers.size(), 3u);
    const std::string text = d.answers[2]["text"];
    // Gas of 0 differs from the exported 4, so finding 4 at the end proves that the import brought
    // the record back.
    const json poor = {{"data", {{{"star_coin", 1}, {"gas", 0}}}}};
    d.answers.clear();
    // The malformed text goes first, to show that a refused import does not block the good one.
    // The good import is followed by a press on ConfirmSaveButton before the table is read.
    d.run({{{"cmd", "press"}, {"path", "LoginButton"}},
           {{"cmd", "advance"}, {"seconds", 3}},
           {{"cmd", "press"}, {"path", "CloseGuideButton"}},
           {{"cmd", "set_table"}, {"name", "player_data"}, {"data", poor["data"]}},
           {{"cmd", "import_save"}, {"text", "STARHIVE1:1:AAAA:00000000"}},
           {{"cmd", "import_save"}, {"text", text}},
           {{"cmd", "press"}, {"path", "ConfirmSaveButton"}},
           {{"cmd", "table"}, {"name", "player_data"}}});
    ASSERT_EQ(d.answers.size(), 8u);
    EXPECT_TRUE(d.answers[3]["ok"]) << d.answers[3].dump();
    EXPECT_FALSE(d.answers[4]["ok"]);
    EXPECT_TRUE(d.answers[5]["ok"]) << d.answers[5].dump();
    EXPECT_EQ(d.answers[7]["data"][0]["gas"], 4) << "the exported player record, with the shipped 4 gas, is back";
}

TEST(Driver, CommandLineHelpVersionAndErrors) {
    // Both output streams are joined, so the text is found whichever one the game writes to. The
    // code is the raw wait status from pclose, not the exit code, so it is compared only with
    // zero.
    auto run = [](const std::string& args) {
        std::string cmd = std::string(STARHIVE_BINARY) + " " + args + " 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        std::string text;
        char buf[1024];
        while (std::size_t n = fread(buf, 1, sizeof buf, p)) text.append(buf, n);
        int code = pclose(p);
        return std::make_pair(code, text);
    };
    auto [help_code, help] = run("--help");
    EXPECT_EQ(help_code, 0);
    EXPECT_NE(help.find("--headless"), std::string::npos);
    auto [version_code, version] = run("--version");
    EXPECT_EQ(version_code, 0);
    EXPECT_NE(version.find("starhive"), std::string::npos);
    auto [bad_code, bad] = run("--nonsense");
    EXPECT_NE(bad_code, 0);
    auto [noscript_code, noscript] = run("--headless");
    EXPECT_NE(noscript_code, 0);
}

// Nesting deep enough to exhaust the stack of a recursive reader is sent by three ways in: a
// table, event arguments and an imported save. Each must be refused, with the process still alive
// to answer the last command.
TEST(Driver, DeeplyNestedCommandsAndSavesAreRefusedAndTheGameGoesOn) {
    DriverRun d;
    d.run({{{"cmd", "press"}, {"path", "LoginButton"}}, {{"cmd", "advance"}, {"seconds", 3}}, {{"cmd", "export_save"}}});
    ASSERT_EQ(d.answers.size(), 3u);
    auto bundle = decode_save_text(d.answers[2]["text"]).bundle;
    // The bundle is dereferenced below, so a failed decode has to stop the test here.
    ASSERT_TRUE(bundle);
    const std::string deep = std::string(70000, '[') + std::string(70000, ']');
    bundle->tables["player_data.json"] = "{\"data\": " + deep + "}";
    // Encoded by the game's own encoder, so that the text is well formed on the outside and the
    // refusal comes from the nested table within.
    const std::string deep_save = encode_save_text(*bundle);
    d.answers.clear();
    // The deep values are spliced in as raw text, which spares the test from building such nested
    // json values itself.
    d.run_lines({json{{"cmd", "press"}, {"path", "LoginButton"}}.dump(),
                 json{{"cmd", "advance"}, {"seconds", 3}}.dump(),
                 R"({"cmd": "set_table", "name": "player_data", "data": )" + deep + "}",
                 R"({"cmd": "emit", "event": "update_currency", "args": )" + deep + "}",
                 json{{"cmd", "import_save"}, {"text", deep_save}}.dump(),
                 json{{"cmd", "table"}, {"name", "player_data"}}.dump()});
    ASSERT_EQ(d.answers.size(), 6u);
    EXPECT_FALSE(d.answers[2]["ok"]);
    EXPECT_FALSE(d.answers[3]["ok"]);
    EXPECT_FALSE(d.answers[4]["ok"]) << d.answers[4].dump();
    EXPECT_TRUE(d.answers[5]["ok"]) << "the tables are as they were";
    EXPECT_EQ(d.exit_code, 0);
}

}  // namespace
}  // namespace game
