#include <gtest/gtest.h>

#include <vector>

#include "engine/gfx/Renderer.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {

// Every character is 10 units wide; the text calls are kept, one per drawn run.
struct FixedWidthRenderer : Renderer {
    struct Run { std::string text; Vec2 pos; };
    std::vector<Run> runs;
    void clear(Color) override {}
    void fill_rect(const Rect&, Color, double) override {}
    void stroke_rect(const Rect&, Color, double, double) override {}
    void fill_circle(Vec2, double, Color) override {}
    void line(Vec2, Vec2, Color, double) override {}
    void image(const Image&, const Rect&, double, Color, bool) override {}
    void text(const std::string& t, Vec2 p, const TextStyle&) override { runs.push_back({t, p}); }
    Vec2 measure_text(const std::string& t, double size, bool) override {
        return {10.0 * static_cast<double>(utf8_to_u32(t).size()), size};
    }
    void push_clip(const Rect&) override {}
    void pop_clip() override {}
    void set_opacity(double) override {}
};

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
