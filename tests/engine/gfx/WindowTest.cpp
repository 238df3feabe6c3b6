/*
 * Drives a real window with synthetic SDL events and checks the pointer events, notices and pixels
 * that result. The fixture opens the window at half scale and empties the queue; tests then push
 * events and call poll(), which adds to the fixture's lists. The later tests check that a saved
 * size is brought within the display, and that the frame kept by the window can be updated in
 * parts and goes stale when a frame bypasses it.
 */
#include <unistd.h>

#include "GfxFixture.h"

#include <filesystem>

#include "engine/gfx/DamageRedraw.h"
#include "engine/gfx/Window.h"

using engine::AppNotice;
using engine::PointerEvent;

namespace {

class WindowTest : public GfxTest {
protected:
    void SetUp() override {
        engine::WindowOptions options;
        options.width = 375;  // half the design size: scale 0.5, no bars
        options.height = 667;
        std::string error;
        // Skips where no window can be opened, as on a machine without a usable display; the test
        // body does not run then.
        if (!window.open(error, options)) GTEST_SKIP() << error;
        // Showing one frame and draining lets the events caused by opening pass, so that a test
        // sees mainly its own.
        window.begin_frame();
        window.present();
        drain();
    }

    void drain() {
        pointer.clear();
        notices.clear();
        window.poll(pointer, notices, quit);
        pointer.clear();
        notices.clear();
    }

    // SDL copies the event into its queue, so the helpers can pass a local one.
    void push(SDL_Event e) { SDL_PushEvent(&e); }

    void key(SDL_Keycode sym, bool repeat = false) {
        // Zeroed first, so fields not set below hold 0 instead of leftover stack bytes.
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        push(e);
    }
    void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        // Motion and button events are separate members of SDL's event union with different
        // layouts, so the coordinates must go into the one that matches the type.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
            e.button.which = which;
        }
        push(e);
    }
    // SDL gives touch positions as fractions of the window, 0 to 1, unlike the mouse's pixels.
    void finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        push(e);
    }
    void window_event(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        push(e);
    }
    void poll() { window.poll(pointer, notices, quit); }

    // As a member of the derived class it is destroyed before the fonts and log in the base, which
    // it was built with.
    engine::Window window{*fonts, log};
    std::vector<PointerEvent> pointer;
    std::vector<AppNotice> notices;
    bool quit = false;
};

}  // namespace

TEST_F(WindowTest, MouseAndTouchArriveInDesignUnits) {
    EXPECT_DOUBLE_EQ(window.renderer().viewport().scale(), 0.5);
    mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    mouse(SDL_MOUSEMOTION, 110, 220);
    mouse(SDL_MOUSEBUTTONUP, 110, 220);
    mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);
    mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);  // echo of a touch
    finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f);  // a second finger cannot press
    finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
    finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    finger(SDL_FINGERDOWN, 9, 0.2f, 0.2f, SDL_MOUSE_TOUCHID);  // echo of the mouse
    poll();

    struct Want {
        PointerEvent::Kind kind;
        double x, y;
        bool primary;
    };
    using K = PointerEvent::Kind;
    // Ten events went in and eight are expected, as the two echoes are dropped. Mouse pixels are
    // doubled: (100, 200) becomes (200, 400). The finger at (0.5, 0.25) is pixel (187.5, 166.75),
    // so (375, 333.5). The right button and the second finger arrive as not primary.
    const Want want[] = {
        {K::Down, 200, 400, true}, {K::Move, 220, 440, true},  {K::Up, 220, 440, true},
        {K::Down, 20, 20, false},  {K::Down, 375, 333.5, true}, {K::Down, 75, 133.4, false},
        {K::Move, 375, 667, true}, {K::Up, 375, 667, true},
    };
    // Fatal, because the loop below indexes both lists by the same count.
    ASSERT_EQ(pointer.size(), std::size(want));
    for (std::size_t i = 0; i < pointer.size(); ++i) {
        EXPECT_EQ(pointer[i].kind, want[i].kind) << i;
        EXPECT_NEAR(pointer[i].x, want[i].x, 0.6) << i;
        EXPECT_NEAR(pointer[i].y, want[i].y, 0.6) << i;
        EXPECT_EQ(pointer[i].primary, want[i].primary) << i;
    }
    EXPECT_TRUE(notices.empty());
    EXPECT_FALSE(quit);
}

TEST_F(WindowTest, KeysAndWindowChangesBecomeNotices) {
    key(SDLK_ESCAPE);
    key(SDLK_ESCAPE, true);  // held key repeating: still one back request
    key(SDLK_AC_BACK);
    key(SDLK_a);
    poll();
    // The polls in between matter: a pause and its resume are reported only if a poll sees the
    // window in each state.
    window_event(SDL_WINDOWEVENT_MINIMIZED);
    window_event(SDL_WINDOWEVENT_HIDDEN);  // already paused
    poll();
    window_event(SDL_WINDOWEVENT_RESTORED);
    poll();
    SDL_Event bg{};
    bg.type = SDL_APP_WILLENTERBACKGROUND;
    push(bg);
    poll();
    bg.type = SDL_APP_DIDENTERFOREGROUND;
    push(bg);
    poll();
    // Hidden and shown again before the game could look: nothing to tell.
    window_event(SDL_WINDOWEVENT_HIDDEN);
    window_event(SDL_WINDOWEVENT_SHOWN);
    poll();
    // Notices pile up over the polls. Two Backs come from Escape and the back key, one Pause and
    // Resume from minimising and restoring, and another pair from the background events; the
    // letter key adds none.
    const std::vector<AppNotice> want = {AppNotice::Back, AppNotice::Back, AppNotice::Pause, AppNotice::Resume,
                                         AppNotice::Pause, AppNotice::Resume};
    EXPECT_EQ(notices, want);
    EXPECT_FALSE(quit);

    notices.clear();
    SDL_Event q{};
    q.type = SDL_QUIT;
    push(q);
    poll();
    // Quitting is told twice, as a notice and through the flag.
    EXPECT_EQ(notices, std::vector<AppNotice>{AppNotice::Close});
    EXPECT_TRUE(quit);
}

TEST_F(WindowTest, DrawsAndReadsBackAFrame) {
    window.begin_frame();
    auto& r = window.renderer();
    r.clear(engine::Color(0, 0, 0));
    r.fill_rect({0, 0, 750, 1334}, engine::Color(0, 200, 0));
    r.text("星巢", {300, 600}, engine::TextStyle{});
    // Read before present(), since SDL treats the back buffer's content as lost afterwards.
    engine::Image frame = window.capture();
    ASSERT_FALSE(frame.empty());
    // The capture is in window pixels, 375 wide, not in design units.
    EXPECT_EQ(frame.width(), 375);
    EXPECT_TRUE(near_colour(frame.get(10, 10), engine::Color(0, 200, 0)));
    window.present();
    EXPECT_FALSE(window.renderer_name().empty());
}

// A size the file asks for that no display holds opens at the display's size instead of
// refusing to open.
using SavedWindowTest = GfxTest;

// Uses the plain fixture, because each round must open its own window from a placement file.
TEST_F(SavedWindowTest, ASavedSizeBeyondTheDisplayOpensWithinIt) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("starhive-window-test-" + std::to_string(::getpid()) + ".json")).string();
    const std::pair<int, int> sizes[] = {{16385, 800}, {450, 16385}, {100000, 100000}, {20000, 640}};
    for (auto [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        std::string error;
        ASSERT_TRUE(engine::save_window_placement(path, {0, 0, width, height, false}, error)) << error;
        {
            // The inner scope destroys the window, so its closing has written the file before it
            // is loaded below.
            engine::Window window(*fonts, log);
            engine::WindowOptions options;
            options.placement_file = path;
            ASSERT_TRUE(window.open(error, options)) << error;
        }
        // Closing keeps the size it opened at.
        const auto kept = engine::load_window_placement(path);
        ASSERT_TRUE(kept);
        // Starts at the largest allowed side, so the checks still have a limit if SDL cannot
        // report the bounds and leaves the rectangle alone.
        SDL_Rect usable{0, 0, engine::largest_window_side, engine::largest_window_side};
        SDL_GetDisplayUsableBounds(0, &usable);
        EXPECT_LE(kept->width, usable.w);
        EXPECT_LE(kept->height, usable.h);
        EXPECT_TRUE(logged("does not fit the display"));
    }
    std::filesystem::remove(path);
}

// The window keeps the frame it presented: a frame drawn in parts on top of it shows the
// whole new frame; a frame drawn straight to the screen leaves the kept one stale.
TEST_F(WindowTest, KeptFrameHoldsThePresentedFrameForTheNextOneDrawnInParts) {
    engine::DamageRedraw frames(window.renderer());
    // The lambda captures this by reference, so changing it later changes what the same draw
    // function paints.
    double square_x = 100;
    const auto draw = [&](engine::Renderer& r) {
        r.clear(engine::Color(0, 0, 0));
        r.fill_rect({0, 0, 750, 1334}, engine::Color(0, 200, 0));
        r.fill_rect({square_x, 100, 100, 100}, engine::Color(200, 0, 0));
    };
    // Recording comes before redrawing in both rounds, as the damage is found by comparing a frame
    // with the one before.
    ASSERT_TRUE(frames.record(draw));
    EXPECT_FALSE(window.begin_kept_frame()) << "nothing kept yet";
    // Passing true forces the whole frame, since there is no earlier picture to build on.
    frames.redraw(draw, true);
    window.present();

    square_x = 500;
    ASSERT_TRUE(frames.record(draw));
    // The square alone moved, so a partial redraw should be enough.
    EXPECT_FALSE(frames.whole_frame_due());
    ASSERT_TRUE(window.begin_kept_frame());
    frames.redraw(draw);
    EXPECT_FALSE(frames.last_was_full());
    const engine::Image shown = window.capture();
    ASSERT_FALSE(shown.empty());
    // Half scale: design (x, y) is pixel (x / 2, y / 2).
    EXPECT_TRUE(near_colour(shown.get(75, 75), engine::Color(0, 200, 0))) << "the square left";
    EXPECT_TRUE(near_colour(shown.get(275, 75), engine::Color(200, 0, 0))) << "the square came";
    // Design (600, 1200) is outside both squares, so its green shows that the earlier picture was
    // still there to draw on.
    EXPECT_TRUE(near_colour(shown.get(300, 600), engine::Color(0, 200, 0))) << "kept from the frame before";
    window.present();

    // This frame goes past the kept picture, which then no longer matches the screen. Building on
    // it would mix two different frames, so the next request has to be refused.
    window.begin_screen_frame();
    frames.redraw(draw, true);
    window.present();
    EXPECT_FALSE(window.begin_kept_frame()) << "a frame drawn straight to the screen left the kept one stale";
}
