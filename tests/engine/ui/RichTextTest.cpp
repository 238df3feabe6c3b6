/*
 * Checks how RichText turns markup into runs, each with a text, a colour and a centre flag, and
 * what it reports about them. Some tests call the static parse with a base colour; the others
 * build a control and read plain_text, runs or describe. Malformed markup and malformed bytes are
 * part of the contract: the first stays as visible text, the second is dropped.
 */
#include <nlohmann/json.hpp>

#include "UiTest.h"
#include "engine/ui/RichText.h"

using engine::Color;
using engine::RichText;

// A run ends where colour or centring changes, so "a", a red "b" and "c" make three, while an
// empty string makes none.
TEST(RichText, ParsesColourAndCentreMarkup) {
    const Color base(255, 255, 255);
    struct Case {
        const char* bbcode;
        const char* plain;
        std::size_t runs;
    };
    const Case cases[] = {
        {"plain 文本", "plain 文本", 1},
        {"[color=#6abe30]铜矿[/color]", "铜矿", 1},
        {"a[color=#ff0000]b[/color]c", "abc", 3},
        {"[center]居中[/center]", "居中", 1},
        {"[center][color=#5fcde4]Lv.[/color]3[/center]", "Lv.3", 2},
        {"[b]x[/b]", "[b]x[/b]", 1},                 // unknown tags stay as text
        {"[color=#12345]x[/color]", "[color=#12345]x", 1},  // bad colour: kept, close is harmless
        {"[color=#zzzzzz]x", "[color=#zzzzzz]x", 1},
        {"open [ bracket", "open [ bracket", 1},
        {"", "", 0},
    };
    for (const Case& c : cases) {
        RichText t("T", c.bbcode);
        EXPECT_EQ(t.plain_text(), c.plain) << c.bbcode;
        EXPECT_EQ(t.runs().size(), c.runs) << c.bbcode;
    }

    // Colours nest: each close returns to the colour that was in force before its own open tag, so
    // d is red again and e is back to the base.
    auto runs = RichText::parse("a[color=#ff0000]b[color=#00ff00]c[/color]d[/color]e", base);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].color, base);
    EXPECT_EQ(runs[1].color, Color(255, 0, 0));
    EXPECT_EQ(runs[2].color, Color(0, 255, 0));
    EXPECT_EQ(runs[3].color, Color(255, 0, 0)) << "closing returns to the outer colour";
    EXPECT_EQ(runs[4].color, base);

    auto centred = RichText::parse("x[center]y[/center]z", base);
    ASSERT_EQ(centred.size(), 3u);
    EXPECT_FALSE(centred[0].center);
    EXPECT_TRUE(centred[1].center);
    EXPECT_FALSE(centred[2].center);
}

TEST(RichText, CountsCharactersNotBytes) {
    // Four characters in eight bytes of visible text; the tags do not count. One visible character
    // is therefore a ratio of 1/4, and a count of 99 is capped at 1.
    RichText t("T", "[color=#ffac47]星巢[/color]ab");
    EXPECT_EQ(t.total_characters(), 4);
    EXPECT_EQ(t.visible_ratio(), 1.0);
    t.visible_characters = 1;
    EXPECT_DOUBLE_EQ(t.visible_ratio(), 0.25);
    t.visible_characters = 99;
    EXPECT_DOUBLE_EQ(t.visible_ratio(), 1.0);
    nlohmann::json j;
    t.describe(j);
    EXPECT_EQ(j["text"], "星巢ab");
    EXPECT_EQ(j["bbcode"], "[color=#ffac47]星巢[/color]ab");
    EXPECT_EQ(j["max"], 4);
}

TEST(RichText, BrokenUtf8IsDroppedNotCrashed) {
    // The bytes ff and fe never occur in UTF-8, and e6 98 begins a three-byte character whose last
    // byte is absent.
    RichText t("T", std::string("ok\xff\xfe") + "\xe6\x98");
    EXPECT_EQ(t.plain_text(), "ok");
}

TEST(RichText, BaseColourFollowsTheStyle) {
    RichText t("T", "a[color=#ff0000]b[/color]");
    t.style.color = Color(1, 2, 3);
    // The same markup is set again after the style changed: the plain run must now carry the new
    // base, the tagged run its own red.
    t.set_bbcode(t.bbcode());
    EXPECT_EQ(t.runs()[0].color, Color(1, 2, 3));
    EXPECT_EQ(t.runs()[1].color, Color(255, 0, 0));
}
