/*
 * Checks how a target's pixel size sets the scale and the centring offset of the 750 x 1334 design
 * space, and that mapping to pixels and back returns the same point.
 */
#include <gtest/gtest.h>

#include "engine/gfx/Viewport.h"

using engine::Vec2;
using engine::Viewport;

TEST(Viewport, ScalesAndCentresTheDesignSpace) {
    struct Case {
        int w, h;
        double scale;
        Vec2 offset;
    };
    // The smaller ratio wins: 1500 x 1334 gives 2 and 1, so the scale is 1 and the spare 750
    // pixels split into 375 a side.
    const Case cases[] = {
        {750, 1334, 1.0, {0, 0}},
        {375, 667, 0.5, {0, 0}},
        {1500, 1334, 1.0, {375, 0}},  // wide: bars left and right
        {750, 2000, 1.0, {0, 333}},   // tall: bars above and below
        {1125, 2001, 1.5, {0, 0}},
    };
    for (const Case& c : cases) {
        Viewport v(c.w, c.h);
        EXPECT_DOUBLE_EQ(v.scale(), c.scale) << c.w << "x" << c.h;
        EXPECT_EQ(v.offset(), c.offset) << c.w << "x" << c.h;
        for (Vec2 p : {Vec2(0, 0), Vec2(375, 667), Vec2(750, 1334), Vec2(12.5, 1000)}) {
            Vec2 back = v.to_design(v.to_pixels(p));
            EXPECT_NEAR(back.x, p.x, 1e-9);
            EXPECT_NEAR(back.y, p.y, 1e-9);
        }
    }
}

TEST(Viewport, ADegenerateTargetStillMaps) {
    // A scale of zero would make the mapping back to design units divide by zero.
    Viewport v(0, -5);
    EXPECT_GT(v.scale(), 0);
    Vec2 p = v.to_design({0.5, 0.5});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}
