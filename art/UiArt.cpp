/*
 * Paints the interface's skins in code and registers them with the atlas by name. Each helper
 * starts from an empty image and lays shapes on it from back to front, so a later call covers an
 * earlier one. The atlas gets a painting function for each name rather than a finished picture,
 * and the shapes are sized in pixels of the image being painted.
 */
#include "art/UiArt.h"

#include "art/Canvas.h"
#include "art/Palette.h"
#include "art/Shade.h"
#include "art/UnitBox.h"

namespace game {

using engine::Color;
using engine::Image;
using engine::Rect;

namespace {

// The body keeps one pixel clear on each side, and the outline sits one pixel further in with a
// radius one smaller, so the two corner curves stay parallel. The highlight is 24 pixels tall at
// most: the 240-high panel reaches that cap, while the 120-high one gets 118 * 0.2 = 23.6.
Image panel(int w, int h, double radius) {
    Image img(w, h);
    Canvas cv(img);
    const Rect r{1, 1, w - 2.0, h - 2.0};
    cv.fill_round_rect(r, radius, Paint::vertical(r, Color(30, 44, 96, 235), Color(12, 18, 46, 235)));
    cv.stroke_round_rect({r.x + 1, r.y + 1, r.w - 2, r.h - 2}, radius - 1, 2, Paint::vertical(r, fade(palette::panel_edge, 0.9), fade(palette::panel_edge, 0.35)));
    cv.fill_round_rect({r.x + 6, r.y + 5, r.w - 12, std::min(24.0, r.h * 0.2)}, radius * 0.6, Color(255, 255, 255, 18));
    return img;
}

Image button(int w, int h, Color c, Color text_side) {
    Image img(w, h);
    Canvas cv(img);
    const Rect r{2, 2, w - 4.0, h - 4.0};
    const double rad = h * 0.4;
    // The base ends five pixels below the face and shows as a lip. For h = 80 the base spans y 6
    // to 78 and the face 2 to 73.
    cv.fill_round_rect({r.x, r.y + 4, r.w, r.h - 4}, rad, shade(c, -0.6));
    cv.fill_round_rect({r.x, r.y, r.w, r.h - 5}, rad, Paint::vertical(r, shade(c, 0.3), shade(c, -0.2)));
    cv.fill_round_rect({r.x + 8, r.y + 4, r.w - 16, (r.h - 5) * 0.38}, rad * 0.7, Color(255, 255, 255, 70));
    cv.stroke_round_rect({r.x, r.y, r.w, r.h - 5}, rad, 2, fade(text_side, 0.5));
    return img;
}

Image bar(int w, int h, Color top, Color bottom, bool back) {
    Image img(w, h);
    Canvas cv(img);
    const Rect r{1, 1, w - 2.0, h - 2.0};
    cv.fill_round_rect(r, h / 2.0, Paint::vertical(r, top, bottom));
    // An empty bar gets an outline and a filled one a gloss. Both use the same inset, so at equal
    // image sizes their shapes coincide.
    if (back) cv.stroke_round_rect(r, h / 2.0, 1.5, fade(palette::panel_edge, 0.5));
    else cv.fill_round_rect({r.x + 4, r.y + 2, r.w - 8, r.h * 0.35}, h / 4.0, Color(255, 255, 255, 80));
    return img;
}

// Clear at the top, darkening smoothly to a floor: a shade with no hard edge.
Image floor_shade(int w, int h) {
    Image img(w, h);
    for (int y = 0; y < h; ++y) {
        // Sampled at the row's centre and full from 40% of the height down. With h = 128 that is
        // row 51, since 51.5 / 128 is just over 0.4.
        const double t = smoothstep(0.0, 0.4, (y + 0.5) / h);
        for (int x = 0; x < w; ++x) img.pixels()[static_cast<std::size_t>(y * w + x)] = Color(2, 4, 14, to_byte(165 * t));
    }
    return img;
}

}  // namespace

// The stored painter holds its own copy of `paint` and no reference to this function's locals, so
// it can run after this call has returned. It ignores the frame number because each strip has one
// frame.
void add_ui_strips(engine::Atlas& atlas) {
    // Each painted when first shown.
    auto picture = [&atlas](const char* name, auto paint) { atlas.add_painted_strip(name, 1, [paint](int) { return share(paint()); }); };
    picture("panel", [] { return panel(320, 240, 24); });
    picture("panel_small", [] { return panel(160, 120, 16); });
    picture("button_cyan", [] { return button(220, 80, palette::accent, Color(255, 255, 255)); });
    picture("button_gold", [] { return button(220, 80, palette::gold, Color(255, 250, 220)); });
    picture("button_grey", [] { return button(220, 80, Color::hex(0x6b7388), Color(200, 200, 210)); });
    picture("button_red", [] { return button(220, 80, Color::hex(0xe2434b), Color(255, 220, 220)); });
    picture("bar_back", [] { return bar(300, 28, Color(6, 10, 28, 230), Color(20, 28, 60, 230), true); });
    picture("bar_fill", [] { return bar(300, 28, shade(palette::accent, 0.3), shade(palette::accent, -0.35), false); });
    picture("bar_fill_gold", [] { return bar(300, 28, shade(palette::gold, 0.3), palette::gold_dark, false); });
    picture("slot_frame", [] {
        Image img(120, 120);
        Canvas cv(img);
        const Rect r{3, 3, 114, 114};
        cv.fill_round_rect(r, 18, Color(8, 12, 34, 200));
        cv.stroke_round_rect(r, 18, 3, Paint::vertical(r, fade(palette::panel_edge, 0.9), fade(palette::accent, 0.5)));
        return img;
    });
    picture("close", [] {
        Image img(64, 64);
        Canvas cv(img);
        cv.fill_circle({32, 32}, 30, palette::outline);
        // The gradient's box runs from y 6 to 58, the exact height of this disc. The disc beneath
        // is four pixels larger in radius and is left showing as a rim.
        cv.fill_circle({32, 32}, 26, Paint::vertical({0, 6, 1, 52}, Color::hex(0xff7a6a), Color::hex(0xb02a30)));
        cv.line({22, 22}, {42, 42}, 7, Color(255, 255, 255));
        cv.line({42, 22}, {22, 42}, 7, Color(255, 255, 255));
        return img;
    });
    picture("tab", [] { return button(160, 64, palette::navy_light, palette::panel_edge); });
    picture("backdrop", [] { return Image(8, 8, Color(2, 4, 14, 170)); });
    // Four pixels of width are enough because every pixel in a row has the same colour.
    atlas.add_painted_strip("floor_shade", 1, [](int) { return share(floor_shade(4, 128)); });
}

}  // namespace game
