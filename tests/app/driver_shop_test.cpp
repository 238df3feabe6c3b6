/*
 * Plays the built game through its headless script driver and checks the shop, the box screen, the
 * settings and the closing of panels. A test lists its commands as json values, run_script turns
 * them into a script, runs the game once and hands back the answers in command order. The checks
 * then pick answers by position, so a command put in or taken out shifts the indexes after it.
 * Each run gets its own temporary folder, and the clock and seed are fixed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/GameFixture.h"

namespace game {
namespace {

using nlohmann::json;

// Gives back one parsed answer per output line. If the process cannot be started the list is
// empty, which the callers' size assertions turn into a failure before any answer is indexed.
std::vector<json> run_script(const std::vector<json>& commands) {
    testing::TempDir dir;
    const std::string script = dir.path() + "/script.jsonl";
    std::ofstream out(script);
    for (auto& c : commands) out << c.dump() << "\n";
    // Closing flushes the buffered lines; without it the game could read a script that is cut
    // short.
    out.close();
    // The error stream is thrown away so that log lines cannot mix with the answers, which are
    // parsed as JSON.
    const std::string cmd = std::string(STARHIVE_BINARY) + " --headless --script " + script + " --data-dir " + dir.path() +
                            "/d --resources " + STARHIVE_SOURCE_DIR + " --clock 1798675200 --seed 5 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    std::vector<json> answers;
    if (!p) return answers;
    std::string text;
    char buf[4096];
    while (std::size_t n = fread(buf, 1, sizeof buf, p)) text.append(buf, n);
    pclose(p);
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        // A last line without a newline runs to the end of the text; start then passes the size
        // and the loop ends.
        if (end == std::string::npos) end = text.size();
        answers.push_back(json::parse(text.substr(start, end - start)));
        start = end + 1;
    }
    return answers;
}

json press(const std::string& path) { return {{"cmd", "press"}, {"path", path}}; }
json get(const std::string& path) { return {{"cmd", "get"}, {"path", path}}; }
json advance(double s) { return {{"cmd", "advance"}, {"seconds", s}}; }

// The shipped player record with one box to open (a new player starts without one).
json player_with_a_box() {
    std::ifstream in(std::string(STARHIVE_SOURCE_DIR) + "/file/player_data.json");
    json table = json::parse(in);
    table["data"][0]["low_box"] = 1;
    // Just the array of rows, since that is what set_table takes as its data.
    return table["data"];
}

// A script's close leaves as the window's close button does: the leave is announced to
// everything that saves only then (the statistics), not just noticed.
TEST(DriverShop, ACloseNoticeLeavesLikeTheWindowsCloseButton) {
    const auto a = run_script({
        press("LoginButton"), advance(2.5), press("NewGuide/CloseGuideButton"), advance(40),
        {{"cmd", "log"}},
        {{"cmd", "notice"}, {"kind", "close"}},
        {{"cmd", "log"}},                                        // 6
        {{"cmd", "table"}, {"name", "player_data"}},             // 7
    });
    ASSERT_EQ(a.size(), 8u);
    // An answer with no "ok" at all counts as a failure too.
    for (const auto& r : a) ASSERT_TRUE(r.value("ok", false)) << r.dump();
    const auto& entries = a[6]["entries"];
    const bool left = std::any_of(entries.begin(), entries.end(), [](const json& e) {
        return e.value("kind", "") == "event" && e.value("name", "") == "exit_game";
    });
    EXPECT_TRUE(left) << entries.dump();
    // Left at the clock of the close: 42.5 s of advances and a frame for each press.
    EXPECT_NEAR(a[7]["data"][0]["exit_time"].get<double>(), 1798675200 + 42.5 + 2.0 / 60, 1e-3);
}

// The shop, the box screen and the settings by their driver names, as a script plays them.
TEST(DriverShop, TheShopBoxesAndSettingsArePlayableByName) {
    // The box is set after login and used up by OpenButton, so AgainButton must then say that
    // boxes are lacking. The ad outcome is fed in after the offer is pressed, and both counters
    // are read after it. The numbers beside the commands are answer positions.
    const auto a = run_script({
        press("LoginButton"), advance(2.5), press("NewGuide/CloseGuideButton"), advance(0.3),
        {{"cmd", "set_table"}, {"name", "player_data"}, {"data", player_with_a_box()}},
        press("EnterShop"), advance(0.3),
        press("Shop/Offer3/SingleStoreButton"),          // 7
        {{"cmd", "sdk"}, {"ad", 205}},
        get("Shop/Offer3/CountsDesc"),                   // 9
        get("SumAdvDesc"),                               // 10
        {{"cmd", "press_at"}, {"x", 375}, {"y", 1300}}, advance(0.3),
        press("EnterGift"), advance(0.3),
        get("OpenButton"),                               // 15
        press("OpenButton"), advance(1.2), press("QuikeShadow"), advance(0.2),
        get("Prize1"),                                   // 20
        get("AgainButton"),                              // 21
        press("ConfirmButton"), press("GiftReturn"), advance(0.3),
        press("EnterMusicSettings"), advance(0.3),
        press("Music1Switch"),
        get("Music1Bar"),                                // 28
        press("MusicCloseButton"),
        {{"cmd", "notice"}, {"kind", "pause"}},
        {{"cmd", "table"}, {"name", "player_data"}},     // 31
    });
    ASSERT_EQ(a.size(), 32u);
    // An expectation, not an assertion, so that one run lists all the refused steps with their
    // positions.
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(a[i]["ok"].get<bool>()) << i << ": " << a[i].dump();
    EXPECT_EQ(a[9]["node"]["text"], "每日: 1/3");
    EXPECT_EQ(a[10]["node"]["text"], "每日累计观看广告数量: 1/10");
    EXPECT_EQ(a[15]["node"]["text"], "打开1个");
    EXPECT_EQ(a[20]["node"]["type"], "PrizeCard");
    EXPECT_EQ(a[21]["node"]["text"], "资源箱不足");
    // The slider and the saved record are both checked, so the switch has to reach the table as
    // well as the screen.
    EXPECT_EQ(a[28]["node"]["value"], -60.0);
    EXPECT_EQ(a[31]["data"][0]["music1_value"], -60);
    EXPECT_EQ(a[31]["data"][0]["box_score"], 1);
}

// A press on a backdrop by name lands beside the panel it frames, where a player would press
// to close it, and that press opens nothing the backdrop covers.
TEST(DriverShop, APressOnABackdropClosesItsPanelAndNothingElse) {
    struct Case {
        const char* open;
        const char* backdrop;
        const char* panel;
    };
    const Case cases[] = {
        {"EnterShop", "ShopShadow", "Shop"},
        {"EnterBuff", "BuffScreen/BackShadow", "BuffScreen"},
        {"EnterAchieve", "Achieve/BackShadow", "Achieve"},
    };
    std::vector<json> script = {press("LoginButton"), advance(2.5), press("NewGuide/CloseGuideButton"), advance(0.3)};
    for (const Case& c : cases) {
        // Six steps a case: open, wait, look, press the backdrop, wait, look again. The waits let
        // the panel finish opening or closing before it is looked at.
        for (const json& step : {press(c.open), advance(0.5), get(c.panel), press(c.backdrop), advance(0.5), get(c.panel)})
            script.push_back(step);
    }
    script.push_back(get("ExploreScreen"));
    script.push_back(get("StarMap"));
    script.push_back(get("GiftScreen"));
    const auto a = run_script(script);
    ASSERT_EQ(a.size(), script.size());
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(cases[k].backdrop);
        // Four opening commands come before the cases. For the second case, k = 1, the block
        // starts at 10: the panel is seen at 12, the backdrop pressed at 13 and the panel gone at
        // 15.
        const std::size_t at = 4 + 6 * k;
        EXPECT_TRUE(a[at + 2]["node"]["visible"].get<bool>());
        EXPECT_TRUE(a[at + 3]["ok"].get<bool>());
        EXPECT_FALSE(a[at + 5]["node"]["visible"].get<bool>());
    }
    // The last three answers are for screens that a press falling through a backdrop might have
    // opened; a refused get means that the screen is not there.
    for (std::size_t i = a.size() - 3; i < a.size(); ++i) EXPECT_FALSE(a[i]["ok"].get<bool>()) << a[i].dump();
}

}  // namespace
}  // namespace game
