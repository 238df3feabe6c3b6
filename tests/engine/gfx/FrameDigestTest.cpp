/*
 * Checks that a digest, driven like a renderer, gives equal values for equal frames and different
 * values for changed ones. A frame here is a function that issues draw calls; value_of resets the
 * shared digest, runs the frame on it and reads the value. The base frame sets the value to
 * compare with, and each case appends calls to that base.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/gfx/FrameDigest.h"
#include "support/FixedWidthRenderer.h"

namespace engine {
namespace {

// The window presents a frame only when its digest differs from the one on screen: a
// change of any drawn value must change the digest, and the same frame must not.
TEST(FrameDigest, SameFrameSameValueAndAnyChangeShows) {
    game::testing::FixedWidthRenderer measurer;
    FrameDigest digest(measurer);
    // Built alike on purpose: the digest has to tell two pictures apart by more than their size.
    const Image picture(4, 4), other_picture(4, 4);
    using Frame = std::function<void(Renderer&)>;
    const Frame base = [&](Renderer& r) {
        r.clear(Color(4, 8, 24));
        r.set_opacity(1);
        r.fill_rect({10, 20, 30, 40}, Color(1, 2, 3), 4);
        r.image(picture, {0, 0, 64, 64}, 0);
        r.text("金币 12", {5, 5}, TextStyle{});
    };
    // The reset has to come first, because one digest serves all the frames and calls left from an
    // earlier one would count towards the next value.
    auto value_of = [&](const Frame& f) {
        digest.reset();
        f(digest);
        return digest.value();
    };
    const auto shown = value_of(base);
    EXPECT_EQ(value_of(base), shown);

    struct Case {
        const char* what;
        Frame frame;
    };
    TextStyle bold;
    bold.bold = true;
    const std::vector<Case> cases = {
        {"one more rect, half a unit to the right", [&](Renderer& r) { base(r); r.fill_rect({10.5, 20, 30, 40}, Color(1, 2, 3), 4); }},
        {"one more rect, the same as the last", [&](Renderer& r) { base(r); r.fill_rect({10, 20, 30, 40}, Color(1, 2, 3), 4); }},
        {"another picture of the same size", [&](Renderer& r) { base(r); r.image(other_picture, {0, 0, 64, 64}); }},
        {"a picture turned", [&](Renderer& r) { base(r); r.image(picture, {0, 0, 64, 64}, 1); }},
        {"a picture faded", [&](Renderer& r) { base(r); r.set_opacity(0.5); r.image(picture, {0, 0, 64, 64}); }},
        {"a counter ticked", [&](Renderer& r) { base(r); r.text("金币 13", {5, 5}, TextStyle{}); }},
        {"a text turned bold", [&](Renderer& r) { base(r); r.text("金币 12", {5, 5}, bold); }},
        {"a clip", [&](Renderer& r) { base(r); r.push_clip({0, 0, 10, 10}); r.pop_clip(); }},
    };
    for (const Case& c : cases) {
        // Each case draws the base frame and something after it.
        const auto base_then = value_of(c.frame);
        EXPECT_NE(base_then, shown) << c.what;
    }
    std::vector<std::uint64_t> values;
    for (const Case& c : cases) values.push_back(value_of(c.frame));
    // Starting j at i + 1 compares each pair once: eight cases give 28 pairs.
    for (std::size_t i = 0; i < values.size(); ++i)
        for (std::size_t j = i + 1; j < values.size(); ++j) EXPECT_NE(values[i], values[j]) << cases[i].what << " / " << cases[j].what;
    // Measuring has to work through the digest too: three characters at size 20 come to 30, 10
    // units each.
    EXPECT_EQ(digest.measure_text("abc", 20).x, 30);
}

}  // namespace
}  // namespace engine
