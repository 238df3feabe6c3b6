
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/Driver.h"
#include "app/Options.h"
#include "engine/gfx/FontLibrary.h"
#include "engine/gfx/Window.h"
#include "game/Game.h"

#ifndef STARHIVE_VERSION
#define STARHIVE_VERSION "dev"
#endif

namespace {

int run_headless(game::CommandLine& cl) {
    cl.game.scripted_sdk = true;
    cl.game.real_audio = false;
    std::ifstream file;
    std::istream* in = &std::cin;
    if (cl.script != "-") {
        file.open(cl.script);
        if (!file) {
            std::fprintf(stderr, "starhive: cannot read script %s\n", cl.script.c_str());
            return 2;
        }
        in = &file;
    }
    game::Game g(cl.game);
    g.boot();
    game::Driver driver(g);
    driver.run(*in, std::cout);
    return 0;
}

int run_window(game::CommandLine& cl) {
    cl.game.real_audio = true;
    cl.game.paint_ahead = true;
    game::Game g(cl.game);
    engine::FontLibrary fonts(g.log());
    if (!fonts.ready()) std::fprintf(stderr, "starhive: %s\n", fonts.error().c_str());
    engine::Window window(fonts, g.log());
    std::string error;
    if (!window.open(error)) {
        std::fprintf(stderr,
                     "starhive: cannot open a window (%s); to play without a display run: "
                     "starhive --headless --script FILE\n",
                     error.c_str());
        return 1;
    }
    g.boot();
    std::vector<engine::PointerEvent> pointer;
    std::vector<engine::AppNotice> notices;
    bool quit = false;
    auto last = std::chrono::steady_clock::now();
    while (!quit) {
        pointer.clear();
        notices.clear();
        window.poll(pointer, notices, quit);
        for (auto& p : pointer) g.pointer(p);
        for (auto n : notices) {
            // Closing the window and the back request both leave the game, through one path.
            if (n == engine::AppNotice::Close || n == engine::AppNotice::Back) {
                g.leave(n);
                quit = true;
                break;
            }
            g.notice(n);
        }
        if (quit) break;
        auto now = std::chrono::steady_clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        // A long stall (a drag of the window, a debugger) must not fire a burst of frames.
        if (dt > 0.1) dt = 0.1;
        g.frame(dt);
        window.begin_frame();
        g.draw(window.renderer());
        window.present();
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    game::CommandLine cl = game::parse_command_line(argc, argv);
    if (!cl.error.empty()) {
        std::fprintf(stderr, "starhive: %s\n%s", cl.error.c_str(), game::usage_text());
        return 2;
    }
    if (cl.help) {
        std::fputs(game::usage_text(), stdout);
        return 0;
    }
    if (cl.version) {
        std::printf("starhive %s\n", STARHIVE_VERSION);
        return 0;
    }
    return cl.headless ? run_headless(cl) : run_window(cl);
}
