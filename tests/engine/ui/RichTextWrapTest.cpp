/*
 * Draws a RichText into a FixedWidthRenderer and reads back the runs it recorded, which checks
 * line breaks without real fonts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/gfx/Renderer.h"
#include "engine/ui/RichText.h"
#include "support/FixedWidthRenderer.h"

namespace engine {
namespace {

using game::testing::FixedWidthRenderer;

TEST(RichTextWrap, ClosingPunctuationNeverStartsALine) {
    RichText text("T", "一二三四。五六", 10);
    text.size = {40, 200};
    FixedWidthRenderer r;
    text.draw(r);
    ASSERT_EQ(r.runs.size(), 2u);
    EXPECT_EQ(r.runs[0].text, "一二三四。");
    EXPECT_EQ(r.runs[1].text, "五六");
}

TEST(RichTextWrap, WrapsAtTheWidthAndKeepsColoursPerRun) {
    RichText text("T", "一二[color=#ff0000]三四五[/color]", 10);
    // Three characters of 10 fill the width. The colour change splits the first line into two
    // runs, so two lines give three runs.
    text.size = {30, 200};
    FixedWidthRenderer r;
    text.draw(r);
    ASSERT_EQ(r.runs.size(), 3u);
    EXPECT_EQ(r.runs[0].text, "一二");
    EXPECT_EQ(r.runs[1].text, "三");
    EXPECT_EQ(r.runs[2].text, "四五");
    EXPECT_GT(r.runs[2].pos.y, r.runs[0].pos.y);
}

}  // namespace
}  // namespace engine
