#include "art/EventIconArt.h"

#include <numbers>
#include <cmath>

#include "art/Canvas.h"
#include "art/CurrencyArt.h"
#include "art/ImageOps.h"
#include "art/OreArt.h"
#include "art/Palette.h"
#include "art/Pictograms.h"
#include "art/Shade.h"
#include "art/Shapes.h"
#include "art/UnitBox.h"

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

using std::numbers::pi;
constexpr int motif_count = 12;

void badge(Canvas& cv, const UnitBox& b, Color ring) {
    cv.fill_circle(b(0.5, 0.5), b.len(0.48), palette::outline);
    cv.fill_circle(b(0.5, 0.5), b.len(0.45), Paint::vertical(b.rect(0, 0.05, 1, 0.9), shade(ring, 0.35), shade(ring, -0.45)));
    cv.fill_circle(b(0.5, 0.5), b.len(0.39), Paint::radial(b(0.5, 0.4), b.len(0.5), Color::hex(0x263a7a), Color::hex(0x0b1233)));
    for (int i = 0; i < 9; ++i) {
        const double a = i * 2.39, r = 0.12 + 0.25 * std::fmod(i * 0.61, 1.0);
        cv.fill_circle(b(0.5 + std::cos(a) * r, 0.5 + std::sin(a) * r), b.len(0.007 + 0.004 * (i % 3)), Color(255, 255, 255, 170));
    }
}

void motif(Canvas& cv, const UnitBox& b, int m) {
    const Vec2 c = b(0.5, 0.5);
    switch (m) {
        case 0: rocket(cv, b, 0.6, true); break;
        case 1: {  // meteor
            for (int i = 0; i < 3; ++i)
                cv.tapered_line(b(0.58, 0.42), b(0.2 - i * 0.03, 0.2 + i * 0.12), b.len(0.22 - i * 0.05), b.len(0.02),
                                fade(i == 0 ? Color::hex(0xffb52e) : Color::hex(0xff6a3a), 0.85));
            cv.fill_circle(b(0.6, 0.58), b.len(0.18), Paint::radial(b(0.55, 0.5), b.len(0.26), Color::hex(0xb59a88), Color::hex(0x4a3a3a)));
            cv.fill_circle(b(0.64, 0.62), b.len(0.04), Color::hex(0x3a2c2c));
            cv.fill_circle(b(0.55, 0.52), b.len(0.03), Color::hex(0x3a2c2c));
            break;
        }
        case 2: {  // signal
            cv.line(b(0.5, 0.45), b(0.5, 0.78), b.len(0.05), Color::hex(0xcfd8ea));
            cv.line(b(0.5, 0.6), b(0.38, 0.8), b.len(0.04), Color::hex(0x8a97b8));
            cv.line(b(0.5, 0.6), b(0.62, 0.8), b.len(0.04), Color::hex(0x8a97b8));
            cv.fill_circle(b(0.5, 0.42), b.len(0.06), Color::hex(0x6bff9a));
            for (int i = 1; i <= 3; ++i) {
                cv.arc(b(0.5, 0.42), b.len(0.08 * i + 0.04), -pi * 0.85, -pi * 0.55, b.len(0.035), fade(Color::hex(0x6bff9a), 1.0 - i * 0.2));
                cv.arc(b(0.5, 0.42), b.len(0.08 * i + 0.04), -pi * 0.45, -pi * 0.15, b.len(0.035), fade(Color::hex(0x6bff9a), 1.0 - i * 0.2));
            }
            break;
        }
        case 3: {  // storm swirl
            for (int i = 0; i < 3; ++i)
                cv.arc(c, b.len(0.1 + i * 0.08), i * 2.0, i * 2.0 + 4.2, b.len(0.05), fade(mix(Color::hex(0xd8a0ff), Color::hex(0x6fd0ff), i / 2.0), 0.9));
            cv.stroke_polyline({b(0.52, 0.2), b(0.42, 0.48), b(0.56, 0.5), b(0.46, 0.8)}, b.len(0.05), Color::hex(0xfff07a));
            break;
        }
        case 4: {  // trader: crate with coin
            paint_crate(cv, {b.x + b.len(0.18), b.y + b.len(0.22), b.len(0.56)}, Color::hex(0xb07a4a));
            paint_coin(cv, {b.x + b.len(0.5), b.y + b.len(0.46), b.len(0.3)});
            break;
        }
        case 5: {  // black hole
            cv.glow(c, b.len(0.36), Color(190, 120, 255, 200), 1.5);
            cv.stroke_ellipse(c, b.len(0.32), b.len(0.1), b.len(0.06), Paint::linear(b(0.2, 0), b(0.8, 0), Color::hex(0xffb52e), Color::hex(0xff5ad0)), -0.3);
            cv.fill_circle(c, b.len(0.14), Color(0, 0, 0));
            cv.stroke_circle(c, b.len(0.15), b.len(0.02), Color::hex(0xffd87a));
            break;
        }
        case 6: {  // distress beacon
            for (int i = 0; i < 8; ++i) {
                const double a = i * pi / 4;
                cv.tapered_line(b(0.5 + std::cos(a) * 0.12, 0.45 + std::sin(a) * 0.12), b(0.5 + std::cos(a) * 0.3, 0.45 + std::sin(a) * 0.3),
                                b.len(0.05), b.len(0.005), fade(Color::hex(0xff6a5a), 0.9));
            }
            cv.glow(b(0.5, 0.45), b.len(0.2), Color(255, 90, 80, 220), 1.5);
            cv.fill_ellipse(b(0.5, 0.46), b.len(0.1), b.len(0.12), Color::hex(0xff4a4a));
            shine(cv, b(0.47, 0.41), b.len(0.04), b.len(0.025), 0.7);
            cv.fill_round_rect(b.rect(0.36, 0.56, 0.28, 0.1), b.len(0.02), Color::hex(0x8a97b8));
            break;
        }
        case 7: {  // crystal field
            paint_gem(cv, {b.x + b.len(0.2), b.y + b.len(0.16), b.len(0.6)}, Color::hex(0x7af0ff), 1);
            break;
        }
        case 8: {  // ruins
            cv.fill_rect(b.rect(0.24, 0.72, 0.52, 0.06), Color::hex(0x8d8470));
            for (int i = 0; i < 3; ++i) {
                const double u = 0.3 + i * 0.17, h = i == 1 ? 0.42 : 0.3 + 0.06 * i;
                cv.fill_rect(b.rect(u, 0.72 - h, 0.1, h), Paint::linear(b(u, 0), b(u + 0.1, 0), Color::hex(0xe8dfc4), Color::hex(0x9a8f74)));
                cv.fill_rect(b.rect(u - 0.02, 0.72 - h - 0.04, 0.14, 0.04), Color::hex(0xd6cca8));
            }
            cv.fill_polygon({b(0.44, 0.32), b(0.52, 0.22), b(0.6, 0.32)}, Color::hex(0x6bff9a));
            break;
        }
        case 9: {  // comet
            cv.tapered_line(b(0.62, 0.38), b(0.18, 0.8), b.len(0.26), b.len(0.02), fade(Color::hex(0x8fe8ff), 0.7));
            cv.tapered_line(b(0.62, 0.38), b(0.28, 0.82), b.len(0.12), b.len(0.01), fade(Color::hex(0xffffff), 0.6));
            cv.glow(b(0.64, 0.36), b.len(0.18), Color(170, 240, 255, 230), 1.5);
            cv.fill_circle(b(0.64, 0.36), b.len(0.09), Color::hex(0xeafcff));
            break;
        }
        case 10: {  // wormhole
            for (int i = 5; i >= 0; --i)
                cv.fill_ellipse(c, b.len(0.06 + i * 0.05), b.len(0.05 + i * 0.045), mix(Color::hex(0x0a0520), Color::hex(0x6fd0ff), i / 5.0 * 0.9), i * 0.3);
            cv.fill_circle(c, b.len(0.05), Color(255, 255, 255));
            break;
        }
        default: {  // egg
            cv.fill_ellipse(b(0.5, 0.54), b.len(0.2), b.len(0.26), Paint::radial(b(0.42, 0.42), b.len(0.4), Color::hex(0xf0ffd0), Color::hex(0x7ab83a)));
            for (int i = 0; i < 5; ++i)
                cv.fill_circle(b(0.42 + (i % 3) * 0.08, 0.46 + (i / 3) * 0.16 + (i % 2) * 0.04), b.len(0.03), Color::hex(0x4a7a2a));
            shine(cv, b(0.43, 0.4), b.len(0.06), b.len(0.03), 0.6);
            break;
        }
    }
}

}  // namespace

engine::Image paint_event_icon(int index, int size) {
    engine::Image img(size, size);
    Canvas cv(img);
    const UnitBox b{0, 0, double(size)};
    const Color rings[] = {Color::hex(0x5fcde4), Color::hex(0xffac47), Color::hex(0xf14af6), Color::hex(0x6abe30)};
    const int m = index % motif_count, round = index / motif_count;
    badge(cv, b, hue_shift(rings[(m + round) % 4], round * 40.0));
    motif(cv, {b.len(0.12), b.len(0.12), b.len(0.76)}, m);
    return img;
}

void add_event_strip(engine::Atlas& atlas, int count) {
    atlas.add_painted_strip("thing_icon", count, [](int i) { return share(paint_event_icon(i, 128)); });
}

}  // namespace game
