#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/gfx/WindowPlacement.h"

namespace {

std::string temp_file(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

TEST(WindowPlacement, RoundTripsAndRefusesADamagedFile) {
    const std::string path = temp_file("starhive-window-placement-test.json");
    std::string error;
    ASSERT_TRUE(engine::save_window_placement(path, {-1200, 40, 480, 850, true}, error)) << error;
    auto back = engine::load_window_placement(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->x, -1200);
    EXPECT_EQ(back->y, 40);
    EXPECT_EQ(back->width, 480);
    EXPECT_EQ(back->height, 850);
    EXPECT_TRUE(back->fullscreen);
    for (const char* text : {"", "[]", "{\"x\":0,\"y\":0,\"width\":0,\"height\":800}",
                             "{\"x\":0,\"y\":0,\"width\":1e300,\"height\":800}",
                             "{\"x\":\"a\",\"y\":0,\"width\":400,\"height\":800}", "{\"x\":0,\"y\":0,\"width\":400}"}) {
        std::ofstream(path) << text;
        EXPECT_FALSE(engine::load_window_placement(path)) << text;
    }
    std::filesystem::remove(path);
    EXPECT_FALSE(engine::load_window_placement(path)) << "no file yet";
}

}  // namespace
