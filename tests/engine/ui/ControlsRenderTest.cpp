/*
 * Builds scenes of controls, draws them into an Offscreen target and reads pixels back to judge
 * the result. The fixture supplies the log and the fonts that each Offscreen takes. The first test
 * fills the shared tree, runs frames, draws once and samples chosen points; the second builds a
 * scene of its own for each case and measures where the ink lies. In both, the target is checked
 * with ok(), then begin_frame comes before the drawing and pixel reads come last.
 */
#include <cstdlib>
#include <memory>

#include "UiTest.h"
#include "engine/gfx/AnimatedSprite.h"
#include "engine/gfx/FontLibrary.h"
#include "engine/gfx/Offscreen.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Switch.h"
#include "engine/ui/TextureRect.h"
#include "engine/ui/BoxContainer.h"

using namespace engine;

// Draws the controls through the real renderer, checks a few pixels that must hold for
// any look, and leaves the picture in the test temp folder for a human to look at.
class ControlsRenderTest : public UiTest {
protected:
    ControlsRenderTest() {
        // The last argument 0 keeps a driver that is already set in the environment; offscreen is
        // just the default. It is set here, before a test body creates its Offscreen.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        log.set_echo_to_stderr(false);
        fonts = std::make_unique<FontLibrary>(log);
    }
    // Declared before fonts, which is built with it: members are destroyed in reverse order, so
    // the log outlives the library.
    Log log;
    std::unique_ptr<FontLibrary> fonts;
};

namespace {
// Sets the pixels whose centre lies within 0.95 of the half size, measured as |dx| + |dy|, which
// gives a diamond. For size 64 the limit is 30.4: row 1 is at least 30.5 + 0.5 away and stays
// untouched, row 2 gets its two middle pixels (29.5 + 0.5 = 30).
ImagePtr gem(int size, Color c) {
    auto img = std::make_shared<Image>(size, size);
    const double h = size / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (std::abs(x + 0.5 - h) + std::abs(y + 0.5 - h) < h * 0.95) img->set(x, y, c);
    return img;
}
}  // namespace

TEST_F(ControlsRenderTest, GalleryDrawsAsLaidOut) {
    auto* bg = add<Panel>("Bg", Vec2{750, 1334}, Color::hex(0x0b1230));
    // No rounding and a fully transparent edge leave a flat colour, so the sample taken below the
    // list can be compared with the panel's own value.
    bg->radius = 0;
    bg->edge = Color(0, 0, 0, 0);

    auto* slider = add<Slider>("Slider", Vec2{440, 60});
    slider->position = {60, 60};
    slider->max_value = 100;
    slider->set_value(40);
    auto* sw_on = add<Switch>("SwitchOn", true);
    sw_on->position = {560, 60};
    auto* sw_off = add<Switch>("SwitchOff", false);
    sw_off->position = {560, 140};

    auto* list = add<ScrollList>("List", Vec2{630, 520});
    list->position = {60, 240};
    list->background = Color(14, 26, 58, 215);
    auto* box = list->content_as<engine::BoxContainer>();
    box->spacing = 12;
    box->padding = 12;
    box->size.x = 630;
    for (int i = 0; i < 8; ++i) {
        // 606 is the box width of 630 less the padding of 12 on both sides.
        auto* item = box->add<Button>("Item" + std::to_string(i), "矿井 Lv." + std::to_string(i + 1), Vec2{606, 96});
        item->icon = gem(64, Color::hex(i % 2 ? 0x6abe30 : 0xf14af6));
        item->icon_rect = {16, 16, 64, 64};
    }
    // Eight buttons and seven gaps are 8 * 96 + 7 * 12 = 852 high against a view of 520, so an
    // offset of 60 is within range and items run past both ends of the view.
    list->set_scroll_offset(60);

    auto* grid = add<Grid>("Grid", 4, Vec2{140, 140});
    grid->position = {60, 800};
    grid->spacing = 16;
    const Color q[] = {Color::hex(0xffffff), Color::hex(0x6abe30), Color::hex(0x5fcde4), Color::hex(0xf14af6),
                       Color::hex(0xffac47)};
    // Five gems in four columns make the grid start a second row.
    for (int i = 0; i < 5; ++i) {
        auto* tr = grid->add<TextureRect>("Gem" + std::to_string(i), gem(48, q[i]), Vec2{140, 140});
        // The last gem uses Keep and the others Fit, so the picture shows a 48 pixel image in a
        // 140 cell both ways.
        tr->stretch = i == 4 ? TextureRect::Stretch::Keep : TextureRect::Stretch::Fit;
    }
    auto* sprite = add<Sprite>("Sprite", gem(80, Color::hex(0xffc93c)));
    sprite->position = {600, 1200};
    sprite->rotation = 20;
    run_frames(2);

    Offscreen off(*fonts, log);
    ASSERT_TRUE(off.ok()) << off.error();
    off.begin_frame();
    tree.draw(*off.renderer());

    // Slider: accent left of the knob, dark track right of it.
    const double inset = slider->knob_radius;
    // The knob's centre travels between the insets, not the full 440. With a radius of 20 it would
    // be 60 + 20 + 400 * 0.4 = 240, and the samples would fall at 180 and 320. Row 90 is the
    // middle of the 60 high slider at y = 60.
    const double knob_x = 60 + inset + (440 - 2 * inset) * 0.4;
    Color filled = off.pixel(int(knob_x - 60), 90);
    Color empty = off.pixel(int(knob_x + 80), 90);
    EXPECT_GT(filled.b, 180);
    EXPECT_LT(empty.b, 90);
    // Switches: the on pill is accent where the off one is grey.
    Color on_pill = off.pixel(560 + 112 - 100, 90);
    // The samples are at opposite ends, x = 572 on the on switch and x = 652 on the off one,
    // because the knob rests at a different end in each state.
    Color off_pill = off.pixel(560 + 112 - 20, 170);
    EXPECT_GT(on_pill.g, 150);
    EXPECT_LT(off_pill.g, 110);
    // Nothing of the list spills below it: under the list is background navy.
    Color below = off.pixel(300, 240 + 520 + 8);
    // The navy gives 11 + 18 = 29. Row 768 is 588 in the scrolled content, inside Item5 (552 to
    // 648), so a list that did not clip would draw a button here.
    EXPECT_LT(below.r + below.g, 80);

    std::string error;
    const std::string path = ::testing::TempDir() + "controls_gallery.png";
    EXPECT_TRUE(off.save_png(path, error)) << error;
    std::printf("gallery: %s\n", path.c_str());
}

TEST_F(ControlsRenderTest, TextSitsOnTheMiddleOfItsBox) {
    ASSERT_TRUE(fonts->ready()) << fonts->error();
    struct Case {
        const char* text;
        double size;
        bool bold;
        int window_w, window_h;
    };
    const Case cases[] = {
        {"音效", 28, false, 750, 1334},   {"字母单位", 30, false, 750, 1334}, {"12345", 32, true, 750, 1334},
        {"探索点不足", 56, true, 750, 1334}, {"Lv.3 升级", 22, false, 750, 1334}, {"字母单位", 30, false, 360, 640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(int(c.size)) + " in " +
                     std::to_string(c.window_w) + "x" + std::to_string(c.window_h));
        // A fresh tree for each case, so no earlier label adds ink to the measurement.
        SceneTree scene;
        const Rect box{100, 400, 400, 120};
        auto* label = scene.root().add<Label>("Text", c.text, c.size);
        label->position = {box.x, box.y};
        label->size = {box.w, box.h};
        label->style.bold = c.bold;
        label->style.align = TextAlign::Center;

        Offscreen off(*fonts, log, c.window_w, c.window_h);
        ASSERT_TRUE(off.ok()) << off.error();
        off.begin_frame();
        // On black, a red value above 110 can be counted as ink.
        off.renderer()->clear(Color(0, 0, 0));
        scene.draw(*off.renderer());

        const double k = off.renderer()->viewport().scale();
        const Vec2 top_left = off.renderer()->viewport().to_pixels(Vec2{box.x, box.y});
        // These start crossed over: if no pixel counts as ink, bottom stays below top and the
        // assertion after the loop stops the test before a middle is computed.
        int top = off.height(), bottom = -1;
        // The columns are limited to the box but the rows are not, so text that slips above or
        // below the box still counts.
        for (int y = 0; y < off.height(); ++y)
            for (int x = int(top_left.x); x < int(top_left.x + box.w * k); ++x)
                if (off.pixel(x, y).r > 110) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        ASSERT_GE(bottom, top) << "no ink drawn";
        // The last row ends at bottom + 1: ink in rows 10 to 19 covers 10 to 20, so its middle is
        // 15.
        const double ink_middle = (top + bottom + 1) / 2.0;
        const double box_middle = top_left.y + box.h * k / 2;
        // Both values are in window pixels, after scaling by k, so the tolerance is 1.5 pixels
        // whatever the window size.
        EXPECT_NEAR(ink_middle, box_middle, 1.5);
    }
}
