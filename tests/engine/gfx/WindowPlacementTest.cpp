/*
 * Tests saving and loading a window's place, and fitting a saved place to the displays now
 * present. Loading returns a value only for a complete, sensible file, so damaged text and a
 * missing file look the same to the caller. Fitting is tested as a table of saved places, displays
 * and expected results.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/gfx/WindowPlacement.h"

namespace {

// Named for this process, so test runs side by side do not write each other's files.
std::string temp_file(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-" + name)).string();
}

TEST(WindowPlacement, RoundTripsAndRefusesADamagedFile) {
    const std::string path = temp_file("starhive-window-placement-test.json");
    std::string error;
    // The negative x is deliberate: a display to the left of the main one has such coordinates.
    ASSERT_TRUE(engine::save_window_placement(path, {-1200, 40, 480, 850, true}, error)) << error;
    auto back = engine::load_window_placement(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->x, -1200);
    EXPECT_EQ(back->y, 40);
    EXPECT_EQ(back->width, 480);
    EXPECT_EQ(back->height, 850);
    EXPECT_TRUE(back->fullscreen);
    // In turn: no content, not an object, a zero width, a width beyond any int, text in place of a
    // number, and a missing height.
    for (const char* text : {"", "[]", "{\"x\":0,\"y\":0,\"width\":0,\"height\":800}",
                             "{\"x\":0,\"y\":0,\"width\":1e300,\"height\":800}",
                             "{\"x\":\"a\",\"y\":0,\"width\":400,\"height\":800}", "{\"x\":0,\"y\":0,\"width\":400}"}) {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the load.
        std::ofstream(path) << text;
        EXPECT_FALSE(engine::load_window_placement(path)) << text;
    }
    std::filesystem::remove(path);
    EXPECT_FALSE(engine::load_window_placement(path)) << "no file yet";
}

struct FitCase {
    const char* what;
    engine::WindowPlacement saved;
    std::vector<engine::DisplayArea> displays;
    engine::OpenPlace expected;
};

TEST(WindowPlacement, FitsTheDisplayItOpensOn) {
    // The second display starts where the first ends and covers x 1920 to 3000 and y -200 to 1680.
    const engine::DisplayArea laptop{0, 0, 1920, 1050}, side{1920, -200, 1080, 1880};
    // The display holding the saved corner sets the size limit: 1700 tall survives at (2000, 100)
    // on the second display, where the first would cut it to 1050. A corner on no display falls
    // back to the first one's limits with placed false.
    const FitCase cases[] = {
        {"fits: kept where it was", {100, 50, 450, 800, false}, {laptop}, {100, 50, 450, 800, true}},
        {"below the minimum: grown to it", {100, 50, 200, 300, false}, {laptop}, {100, 50, 360, 640, true}},
        {"taller than the display", {10, 0, 600, 4000, false}, {laptop}, {10, 0, 600, 1050, true}},
        {"huge from a corner: cut to that display", {0, 0, 100000, 100000, false}, {laptop, side}, {0, 0, 1920, 1050, true}},
        {"off every display: the first, centred", {-90000, 5000, 100000, 100000, false}, {laptop, side}, {0, 0, 1920, 1050, false}},
        {"on the second display", {2000, 100, 700, 1700, false}, {laptop, side}, {2000, 100, 700, 1700, true}},
        {"its display is gone", {2000, 100, 450, 800, false}, {laptop}, {0, 0, 450, 800, false}},
        {"no display known", {0, 0, 20000, 800, false}, {}, {0, 0, engine::largest_window_side, 800, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::OpenPlace got = engine::fit_to_displays(c.saved, 360, 640, c.displays);
        EXPECT_EQ(got.width, c.expected.width);
        EXPECT_EQ(got.height, c.expected.height);
        EXPECT_EQ(got.placed, c.expected.placed);
        // Without a kept place the position is left open, so x and y are compared only when placed
        // is set.
        if (got.placed) {
            EXPECT_EQ(got.x, c.expected.x);
            EXPECT_EQ(got.y, c.expected.y);
        }
    }
}

}  // namespace
