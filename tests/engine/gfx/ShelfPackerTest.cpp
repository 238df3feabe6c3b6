/*
 * Feeds rectangles to a shelf packer and checks that the accepted ones stay inside the area and
 * apart from each other. It also fills an area completely, then resets it and uses it again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/gfx/ShelfPacker.h"

using engine::ShelfPacker;

namespace {

struct Placed {
    int x, y, w, h;
};

bool overlap(const Placed& a, const Placed& b) {
    // Edges that touch do not count: a box 30 wide at x = 0 and another at x = 30 are neighbours,
    // since 30 < 30 is false.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

TEST(ShelfPacker, PlacesWithoutOverlapInsideTheArea) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> sizes;
    };
    const Case cases[] = {
        {"one size", std::vector<std::pair<int, int>>(40, {30, 30})},
        {"text lines and icons mixed", {{200, 40}, {56, 56}, {300, 38}, {56, 56}, {120, 42}, {90, 90}, {250, 30},
                                        {10, 10}, {255, 255}, {60, 40}, {200, 41}, {56, 57}}},
        {"tall then short", {{20, 200}, {20, 10}, {20, 10}, {20, 10}, {256, 10}, {100, 100}}},
    };
    for (const Case& c : cases) {
        ShelfPacker p(256, 256);
        std::vector<Placed> placed;
        for (auto [w, h] : c.sizes) {
            ShelfPacker::Spot s;
            // A refusal is allowed here, as 300 x 38 can never fit in 256. The count after the
            // loop stops a packer from passing by refusing too much: 12 mixed sizes need at least
            // 6 placed.
            if (!p.place(w, h, s)) continue;
            const Placed r{s.x, s.y, w, h};
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + w <= 256 && r.y + h <= 256) << c.what;
            for (const Placed& o : placed) EXPECT_FALSE(overlap(r, o)) << c.what << " at " << r.x << "," << r.y;
            placed.push_back(r);
        }
        EXPECT_GE(placed.size(), c.sizes.size() / 2) << c.what;
    }
}

TEST(ShelfPacker, RefusesWhatCannotFitAndStartsOverAfterReset) {
    ShelfPacker p(64, 64);
    ShelfPacker::Spot s;
    EXPECT_FALSE(p.place(65, 1, s));
    EXPECT_FALSE(p.place(1, 65, s));
    EXPECT_FALSE(p.place(0, 5, s));
    int n = 0;
    while (p.place(16, 16, s)) ++n;
    // 64 / 16 = 4 squares per side, so 16 fill the area with no waste.
    EXPECT_EQ(n, 16) << "a full grid of equal squares";
    EXPECT_EQ(p.used_area(), 64 * 64);
    p.reset();
    // Needs the whole area, so it fits only if the reset gave back all 16 squares.
    ASSERT_TRUE(p.place(64, 64, s));
    EXPECT_EQ(s.x, 0);
    EXPECT_EQ(s.y, 0);
}
