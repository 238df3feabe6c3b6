/*
 * Lets layout and text code run without a window and gives sizes a test can work out by hand. Code
 * under test measures through measure_text and draws through text; the test then reads the runs in
 * drawing order.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/gfx/Renderer.h"
#include "engine/ui/RichText.h"

namespace game::testing {

// Draws nothing; every character is 10 units wide; the text calls are kept, one per run, and
// the measurements counted.
struct FixedWidthRenderer : engine::Renderer {
    struct Run {
        std::string text;
        engine::Vec2 pos;
    };
    std::vector<Run> runs;
    int measured = 0;
    // Leaves runs and measured as they are, so a test that draws twice sees both passes added up.
    void clear(engine::Color) override {}
    void fill_rect(const engine::Rect&, engine::Color, double) override {}
    void stroke_rect(const engine::Rect&, engine::Color, double, double) override {}
    void fill_circle(engine::Vec2, double, engine::Color) override {}
    void line(engine::Vec2, engine::Vec2, engine::Color, double) override {}
    void image(const engine::Image&, const engine::Rect&, double, engine::Color, bool) override {}
    void text(const std::string& t, engine::Vec2 p, const engine::TextStyle&) override { runs.push_back({t, p}); }
    engine::Vec2 measure_text(const std::string& t, double size, bool) override {
        ++measured;
        // Counts code points, not bytes: three Chinese characters take 9 bytes in UTF-8 but
        // measure 30. The height is the font size.
        return {10.0 * static_cast<double>(engine::utf8_to_u32(t).size()), size};
    }
    void push_clip(const engine::Rect&) override {}
    void pop_clip() override {}
    void set_opacity(double) override {}
};

}  // namespace game::testing
