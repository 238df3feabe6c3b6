#include <functional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Mining.h"
#include "core/NumberNotation.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using testing::GameFixture;

// Texts of every visible node under `root`.
void shown_texts(const engine::Node& node, std::vector<std::string>& out) {
    if (!node.visible) return;
    std::string text;
    if (node.shown_text(text) && !text.empty()) out.push_back(text);
    for (const auto& c : node.children()) shown_texts(*c, out);
}

// A number written with the game's suffix ladder ("123.46m", "4.32k").
bool has_suffix_number(const std::string& text) {
    static const std::regex suffix_number(R"([0-9](\.[0-9]+)?(k|m|b|t|a[a-n])([^a-z]|$))");
    return std::regex_search(text, suffix_number);
}

struct NotationRedrawTest : GameFixture {
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        shown_texts(game->tree().root(), out);
        return out;
    }
    void rich_player() {
        change_player([](PlayerRecord& p) {
            p.star_coin = 123456789;
            p.star_dust = 234567;
            p.gas = 345678;
            p.gene1_frag = 45678;
            p.box_score = 56789;
        });
    }
};

struct OpenCase {
    const char* screen;
    std::vector<const char*> presses;  // from the mines, half a second apart
};

// Each screen is opened with large balances on show, the notation is switched, and no label
// keeps the old ladder: every number on screen was written again at once.
TEST_F(NotationRedrawTest, ANotationChangeRewritesEveryNumberOnTheOpenScreen) {
    const std::vector<OpenCase> cases = {
        {"mines", {}},
        {"mine upgrade", {"PlanetView1/MineSlot0/UpLevel"}},
        {"buffs", {"ButtonUI/EnterBuff"}},
        {"shop", {"EnterShop"}},
        {"boxes", {"EnterGift"}},
        {"squad", {"EnterBattle", "StarMap/InvadeButton", "BattleSettingButton"}},
        {"statistics", {"EnterMusicSettings", "StatsButton"}},
        {"save care", {"EnterMusicSettings", "SaveCareButton"}},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.screen);
        TearDown();
        SetUp();
        make_game();
        boot_to_main_scene();
        rich_player();
        advance(301);  // a backup is taken, holding the large balance
        game.reset();  // the balances are read as the game starts
        make_game();
        boot_to_main_scene();
        for (const char* path : c.presses) {
            ASSERT_TRUE(press(path)) << path;
            advance(0.5);
        }
        bool ladder_before = false;
        for (const std::string& t : texts()) ladder_before = ladder_before || has_suffix_number(t);
        EXPECT_TRUE(ladder_before) << "no large number on show to begin with";
        if (!ladder_before)
            for (const std::string& t : texts()) ADD_FAILURE() << t;

        game->hub().preferences.set_notation(Notation::chinese);
        bool chinese = false;
        for (const std::string& t : texts()) {
            EXPECT_FALSE(has_suffix_number(t)) << t;
            chinese = chinese || t.find("万") != std::string::npos || t.find("亿") != std::string::npos;
        }
        EXPECT_TRUE(chinese);
    }
}

// The grade mark of high contrast reaches the mine labels already on screen.
TEST_F(NotationRedrawTest, HighContrastMarksTheMineNamesOnShowAtOnce) {
    boot_to_main_scene();
    auto marked = [this] {
        for (const std::string& t : texts())
            if (t.find("矿 Ⅰ") != std::string::npos) return true;
        return false;
    };
    EXPECT_FALSE(marked());
    game->hub().preferences.set_high_contrast(true);
    EXPECT_TRUE(marked());
    game->hub().preferences.set_high_contrast(false);
    EXPECT_FALSE(marked());
}

}  // namespace
}  // namespace game
