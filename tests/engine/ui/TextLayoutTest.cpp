/*
 * Checks where lay_out_text breaks lines and how often RichText and Label call for a new layout.
 * With ten units for each character, a width of 50 means five characters, so the expected lines
 * can be counted by hand. The layout tests pass text and a measuring function directly and compare
 * the lines joined by bars. The control tests draw into a FixedWidthRenderer, whose runs show what
 * was drawn and whose measured counter shows whether text was measured again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gfx/FrameDigest.h"
#include "engine/gfx/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "support/FixedWidthRenderer.h"

namespace engine {
namespace {

using game::testing::FixedWidthRenderer;

// Every character is 10 units wide.
double ten_per_character(const std::u32string& t) { return 10.0 * static_cast<double>(t.size()); }

// The lines of `text` in one colour at `width`, joined by "|".
std::string lines_of(const std::string& text, double width) {
    std::string out;
    for (const TextLine& line : lay_out_text({{utf8_to_u32(text), Color()}}, width, ten_per_character)) {
        // An empty line between two others shows as two bars in a row; an empty first line leaves
        // no bar.
        if (!out.empty()) out += "|";
        for (const TextPiece& p : line.pieces) out += u32_to_utf8(p.text);
    }
    return out;
}

// One entry for each recorded run, in drawing order, so a line with two colours gives two entries.
std::vector<std::string> drawn(const FixedWidthRenderer& r) {
    std::vector<std::string> out;
    for (const auto& run : r.runs) out.push_back(run.text);
    return out;
}

// The width is in the units of ten_per_character; 0 turns wrapping off. It also serves as a plain
// table row in the paragraph test below.
struct BreakCase {
    const char* what;
    const char* text;
    double width;
    const char* lines;
};

class LineBreaking : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaking, BreaksOnlyWhereTheRulesAllow) {
    const BreakCase& c = GetParam();
    EXPECT_EQ(lines_of(c.text, c.width), c.lines) << c.what;
}

// Numbers and their signs move as one piece: 提升125% would need 60 of 50, so 125% goes down whole
// and 的 still fits beside it. The generated names are case0, case1 and so on, because test names
// may not hold spaces or punctuation; moving a row renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreaking,
    ::testing::Values(
        BreakCase{"Chinese breaks between any two characters", "一二三四五六", 40, "一二三四|五六"},
        BreakCase{"a closing mark goes down with the character before it", "一二三四。五六", 40, "一二三|四。五六"},
        BreakCase{"an opening bracket stays with what it opens", "一二三「四」", 40, "一二三|「四」"},
        BreakCase{"a percentage never leaves its sign alone", "攻击提升10%", 60, "攻击提升|10%"},
        BreakCase{"a percentage keeps its digits together", "提升125%的产量", 50, "提升|125%的|产量"},
        BreakCase{"a full-width percent sign too", "提升十５％", 40, "提升十|５％"},
        BreakCase{"a decimal number stays whole", "速度x1.25倍", 50, "速度|x1.25|倍"},
        BreakCase{"a number keeps the unit after it", "时长增加1小时", 50, "时长增加|1小时"},
        BreakCase{"a number may still follow a break", "一二三四五6次", 50, "一二三四五|6次"},
        BreakCase{"a Latin word stays whole, the space ends the line", "go star hive", 60, "go |star |hive"},
        BreakCase{"trailing spaces may stand past the edge", "ab    cd", 20, "ab    |cd"},
        BreakCase{"a word wider than the line is cut", "abcdefgh", 30, "abc|def|gh"},
        BreakCase{"newlines end lines and are not shown", "一\n\n二三", 100, "一||二三"},
        BreakCase{"no width: only newlines end lines", "一二三四五六\r\n七", 0, "一二三四五六|七"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(TextLayout, PhrasesBreakOnlyAfterPunctuationOrSpaces) {
    struct Case {
        const char* what;
        const char* text;
        double width;
        const char* lines;
    };
    for (const Case& c : {
             Case{"a list breaks between its items", "来源：战斗奖励、资源箱、商店每日免费", 110,
                  "来源：战斗奖励、|资源箱、商店每日免费"},
             Case{"what fits stays on one line", "资源箱、商店", 100, "资源箱、商店"},
             Case{"a sentence breaks between its clauses", "冻土上覆满苔藓，工虫掘出铜晶。", 120, "冻土上覆满苔藓，|工虫掘出铜晶。"},
             Case{"a phrase wider than the line breaks as without phrases", "一二三四五六七八", 50, "一二三四五|六七八"},
             Case{"and keeps what belongs together", "探索时发现星球的概率提升12%", 80, "探索时发现星球的|概率提升12%"},
             Case{"newlines still end lines", "星币\n来源：商店", 100, "星币|来源：商店"},
             Case{"Latin words break at spaces", "go star hive", 60, "go |star |hive"},
         }) {
        std::string out;
        // The final true asks for phrase breaks. In the first case 来源：战斗奖励、 takes 80 and 资源箱、
        // would bring it to 120 of 110, so the line ends at the mark; the remaining ten characters
        // fit in 100. A phrase that is too wide by itself falls back to the ordinary rules.
        for (const TextLine& line : lay_out_text({{utf8_to_u32(c.text), Color()}}, c.width, ten_per_character, true)) {
            if (!out.empty()) out += "|";
            for (const TextPiece& p : line.pieces) out += u32_to_utf8(p.text);
        }
        EXPECT_EQ(out, c.lines) << c.what;
    }
}

TEST(TextLayout, AParagraphDoesNotEndOnALoneCharacter) {
    // A last line with one character, with or without a closing mark, takes another from the line
    // above: six characters at 50 become four and two instead of five and one. A number is not
    // split for this, and a paragraph of a single character has no line above to take from.
    const BreakCase cases[] = {
        {"the character before goes down with it", "一二三四五六七八九十。", 50, "一二三四五|六七八|九十。"},
        {"so at each paragraph's end", "一二三四五六\n七八九十百千", 50, "一二三四|五六|七八九十|百千"},
        {"two characters make a line", "一二三四五六七", 50, "一二三四五|六七"},
        {"a number is not split to fill the line", "速度x1.25倍", 50, "速度|x1.25|倍"},
        {"a line of its own is left as it is", "一二三\n四", 50, "一二三|四"},
    };
    for (const BreakCase& c : cases) EXPECT_EQ(lines_of(c.text, c.width), c.lines) << c.what;
}

TEST(TextLayout, KeepsEachRunsColourAcrossABreakInsideAWord) {
    const Color red(255, 0, 0);
    // The number and its sign are in separate runs but still belong together: 40 + 30 exceeds 50,
    // so both go to the second line.
    const std::vector<TextRun> runs{{U"暴击提升", Color()}, {U"20", red}, {U"%", Color()}};
    const auto lines = lay_out_text(runs, 50, ten_per_character);
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[1].pieces.size(), 2u);
    EXPECT_EQ(lines[1].pieces[0].text, U"20");
    EXPECT_EQ(lines[1].pieces[0].color, red);
    EXPECT_EQ(lines[1].pieces[1].text, U"%");
    // `first` counts from the start of the whole text, across runs and lines: four characters,
    // then two digits, put the sign at 6.
    EXPECT_EQ(lines[1].pieces[1].first, 6u);
    EXPECT_DOUBLE_EQ(lines[1].width, 30);
}

TEST(TextLayout, RichTextLaysOutOnlyWhenItsTextOrWidthChanges) {
    RichText text("T", "每秒产量提升[color=#ff0000]10%[/color]", 10);
    text.size = {80, 100};
    FixedWidthRenderer r;
    text.draw(r);
    // The counter keeps growing over the renderer's life, so later checks compare with a saved
    // value; an equal count means nothing was measured in between.
    const int first = r.measured;
    EXPECT_GT(first, 0);
    for (int frame = 0; frame < 10; ++frame) text.draw(r);
    EXPECT_EQ(r.measured, first) << "frames without a change measure nothing";

    text.size.x = 60;
    text.draw(r);
    EXPECT_GT(r.measured, first) << "a new width lays the text out again";
    const int second = r.measured;
    text.set_bbcode("产量");
    text.draw(r);
    EXPECT_GT(r.measured, second) << "a new text lays it out again";
}

// The window draws each frame twice, first into its digest (which measures with the real
// renderer), then for real: the text laid out for one serves the other.
TEST(TextLayout, TextLaidOutThroughTheDigestIsNotLaidOutAgainToDraw) {
    RichText rich("T", "每秒产量提升[color=#ff0000]10%[/color]", 10);
    rich.size = {80, 100};
    Label label("L", "攻击提升10%", 10);
    label.wrap = true;
    label.size = {60, 100};
    FixedWidthRenderer r;
    FrameDigest digest(r);
    rich.draw(digest);
    label.draw(digest);
    const int first = r.measured;
    // Nothing has been drawn straight to r yet, so a count above 0 shows that the digest passes
    // its measuring on to r.
    EXPECT_GT(first, 0);
    // Switches between the two renderers within each frame: a layout kept for one renderer alone
    // would be measured again at each switch.
    for (int frame = 0; frame < 5; ++frame)
        for (Renderer* each : {static_cast<Renderer*>(&digest), static_cast<Renderer*>(&r)}) {
            rich.draw(*each);
            label.draw(*each);
        }
    EXPECT_EQ(r.measured, first);
}

TEST(TextLayout, RichTextWrapsAtTheWidthAndKeepsColoursPerRun) {
    RichText text("T", "一二[color=#ff0000]三四五[/color]", 10);
    text.size = {30, 200};
    FixedWidthRenderer r;
    text.draw(r);
    // The first line holds two colours and so two runs; 四五 opens the second line.
    EXPECT_EQ(drawn(r), (std::vector<std::string>{"一二", "三", "四五"}));
    ASSERT_EQ(r.runs.size(), 3u);
    EXPECT_GT(r.runs[2].pos.y, r.runs[0].pos.y);
}

TEST(TextLayout, ATypedOutTextStandsWhereTheWholeWillBe) {
    RichText text("T", "一二 ab", 10);
    text.size = {40, 100};
    FixedWidthRenderer r;
    // The whole text needs 50 of 40, so "ab" belongs on the second line. Laying out just the four
    // visible characters would fit "a" on the first line, and it would jump down once "b"
    // appeared.
    text.visible_characters = 4;
    text.draw(r);
    EXPECT_EQ(drawn(r), (std::vector<std::string>{"一二 ", "a"})) << "the word starts on the line where it will end";
}

TEST(TextLayout, LabelLaysOutOnlyWhenItsTextOrWidthChanges) {
    Label label("L", "攻击提升10%", 10);
    label.wrap = true;
    label.size = {60, 100};
    FixedWidthRenderer r;
    label.draw(r);
    EXPECT_EQ(drawn(r), (std::vector<std::string>{"攻击提升", "10%"}));
    const int first = r.measured;
    label.draw(r);
    EXPECT_EQ(r.measured, first);
    // The text is assigned directly, with no setter to announce it, so draw itself has to notice
    // the change.
    label.text = "攻击";
    // The renderer adds to its runs, so the earlier lines must go before the next comparison.
    r.runs.clear();
    label.draw(r);
    EXPECT_EQ(drawn(r), (std::vector<std::string>{"攻击"}));
}

}  // namespace
}  // namespace engine
