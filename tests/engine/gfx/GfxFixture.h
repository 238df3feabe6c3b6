/*
 * Gives the graphics tests a common fixture and a colour comparison. The constructor sets SDL's
 * environment, hooks the log and builds the font library, in that order; offscreen() then hands
 * out a target with a frame already begun, and logged() searches the lines gathered so far.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/FontLibrary.h"
#include "engine/gfx/Offscreen.h"
#include "engine/platform/Log.h"

// A log that remembers its lines, the system's fonts and an offscreen target.
class GfxTest : public ::testing::Test {
protected:
    GfxTest() {
        // The final 0 keeps a driver already chosen in the environment; the call has to precede
        // SDL's video start to have an effect.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        log.set_echo_to_stderr(false);
        // Hooked up before the font library is built, so that lines logged during its construction
        // are caught as well.
        log.add_listener([this](const std::string& l) { lines.push_back(l); });
        fonts = std::make_unique<engine::FontLibrary>(log);
    }

    std::unique_ptr<engine::Offscreen> offscreen(int w = 750, int h = 1334) {
        auto o = std::make_unique<engine::Offscreen>(*fonts, log, w, h);
        // ASSERT_TRUE would not compile here, since it needs a function returning void.
        EXPECT_TRUE(o->ok()) << o->error();
        o->begin_frame();
        return o;
    }

    bool logged(const std::string& part) const {
        for (auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    engine::Log log;
    std::vector<std::string> lines;
    // Declared after the log it was given, so it is destroyed before it.
    std::unique_ptr<engine::FontLibrary> fonts;
};

// Colours within `tolerance` per channel.
inline ::testing::AssertionResult near_colour(engine::Color got, engine::Color want, int tolerance = 3) {
    auto d = [](int a, int b) { return a > b ? a - b : b - a; };
    if (d(got.r, want.r) <= tolerance && d(got.g, want.g) <= tolerance && d(got.b, want.b) <= tolerance &&
        d(got.a, want.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << ","
                                         << int(got.a) << ") want (" << int(want.r) << "," << int(want.g) << ","
                                         << int(want.b) << "," << int(want.a) << ")";
}
