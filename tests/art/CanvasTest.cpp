/*
 * Paints simple shapes on small pictures and checks single pixels or sums against values worked
 * out by hand, then does the same for image scaling and noise. Tolerances are left where edges or
 * rounding blur the result; inside a shape the values must be exact.
 */
#include <gtest/gtest.h>

#include "art/Canvas.h"
#include "art/ImageOps.h"
#include "art/Noise.h"

namespace game {
namespace {

using engine::Color;
using engine::Image;

TEST(Canvas, CircleEdgeIsAntiAliasedAndAreaIsRight) {
    Image img(64, 64);
    Canvas cv(img);
    cv.fill_circle({32, 32}, 20, Color(255, 0, 0));
    double coverage = 0;
    int partial = 0;
    for (const auto& p : img.pixels()) {
        coverage += p.a / 255.0;
        partial += p.a > 0 && p.a < 255;
        // Colour is stored unmultiplied, so a half covered edge pixel still has full red and only
        // its alpha drops.
        if (p.a) {
            EXPECT_EQ(p.r, 255);
        }
    }
    // Summed alpha measures area: pi times 20 squared is about 1256.6 pixels.
    EXPECT_NEAR(coverage, 3.14159265 * 400, 8.0);
    EXPECT_GT(partial, 60);
    EXPECT_EQ(img.get(32, 32).a, 255);
    EXPECT_EQ(img.get(5, 5).a, 0);
}

TEST(Canvas, PolygonsRoundRectsAndLinesCoverWhatTheyShould) {
    Image img(100, 100);
    Canvas cv(img);
    // The slanted side runs along x + y = 60, so (15, 15) is inside and (45, 45) outside.
    cv.fill_polygon({{10, 10}, {50, 10}, {10, 50}}, Color(0, 255, 0));
    EXPECT_EQ(img.get(15, 15).a, 255);
    EXPECT_EQ(img.get(45, 45).a, 0);
    cv.fill_round_rect({60, 10, 30, 30}, 10, Color(0, 0, 255));
    EXPECT_EQ(img.get(75, 25).a, 255);
    EXPECT_LT(img.get(60, 10).a, 40);  // the corner is cut
    // A width of 6 reaches 3 to each side, from y 77 to 83, which leaves row 86 clear.
    cv.line({10, 80}, {90, 80}, 6, Color(255, 255, 255));
    EXPECT_EQ(img.get(50, 80).a, 255);
    EXPECT_EQ(img.get(50, 86).a, 0);
}

TEST(Canvas, TranslucentPaintBlendsOverWhatIsThere) {
    Image img(8, 8, Color(0, 0, 255, 255));
    Canvas cv(img);
    // Alpha 128 is about 0.502, so red becomes 128 and the blue beneath keeps 127.
    cv.fill_rect({0, 0, 8, 8}, Color(255, 0, 0, 128));
    const Color c = img.get(4, 4);
    EXPECT_NEAR(c.r, 128, 2);
    EXPECT_NEAR(c.b, 127, 2);
    EXPECT_EQ(c.a, 255);
    // Onto a clear picture the colour stays and only the alpha is partial.
    Image clear(8, 8);
    Canvas c2(clear);
    c2.fill_rect({0, 0, 8, 8}, Color(255, 0, 0, 128));
    EXPECT_EQ(clear.get(4, 4), Color(255, 0, 0, 128));
}

TEST(Canvas, GradientsRunFromStartToEnd) {
    Image img(101, 4);
    Canvas cv(img);
    cv.fill_rect({0, 0, 101, 4}, Paint::linear({0, 0}, {101, 0}, Color(0, 0, 0), Color(200, 200, 200)));
    EXPECT_LT(img.get(0, 2).r, 5);
    // The centre of pixel 50 lies at 50.5, halfway along 101, hence 100.
    EXPECT_NEAR(img.get(50, 2).r, 100, 3);
    EXPECT_GT(img.get(100, 2).r, 195);
}

TEST(Canvas, ScaledDrawKeepsTheAverageColourAndClearEdges) {
    Image src(40, 40);
    // Each 4 by 4 block holds eight white and eight black pixels, so averaging gives about 128,
    // where picking single pixels would give 0 or 255.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) src.set(x, y, (x + y) % 2 ? Color(255, 255, 255) : Color(0, 0, 0));
    const Image small = scaled(src, 10, 10);
    for (const auto& p : small.pixels()) {
        EXPECT_NEAR(p.r, 128, 3);
        EXPECT_EQ(p.a, 255);
    }
    // Transparent texels must not darken a shrunk shape's colour.
    Image dot(40, 40);
    Canvas(dot).fill_circle({20, 20}, 12, Color(250, 200, 10));
    const Image tiny = scaled(dot, 8, 8);
    for (const auto& p : tiny.pixels())
        if (p.a > 10) {
            EXPECT_NEAR(p.r, 250, 4);
        }
}

TEST(Noise, DeterministicSmoothAndInRange) {
    const Noise a(5), b(5), c(6);
    double diff = 0;
    for (int i = 0; i < 200; ++i) {
        const double x = i * 0.137, y = i * 0.071;
        const double v = a.fbm2(x, y, 4);
        EXPECT_GE(v, 0.0);
        EXPECT_LE(v, 1.0);
        EXPECT_EQ(v, b.fbm2(x, y, 4));
        diff += std::fabs(v - c.fbm2(x, y, 4));
        // A step of 0.01 may move the value by less than 0.05, which unsmoothed random values
        // would break.
        EXPECT_LT(std::fabs(a.value2(x, y) - a.value2(x + 0.01, y)), 0.05);
    }
    EXPECT_GT(diff, 1.0);
}

}  // namespace
}  // namespace game
