/*
 * Reads the command line, settles the folders and runs the game from a script or in a window. Both
 * ways build a Game, then take the data directory's lock and boot. The exit status is 0 for a
 * normal end, 1 for trouble with folders, display, fonts or window, 2 for bad arguments or an
 * unreadable script, 3 when the lock or the boot fails, and 128 plus the signal's number when a
 * signal stopped a script.
 */
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/Driver.h"
#include "app/Folders.h"
#include "app/Options.h"
#include "app/WindowLoop.h"
#include "art/Emblem.h"
#include "core/DataDirLock.h"
#include "core/DataFiles.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/FontLibrary.h"
#include "engine/gfx/Window.h"
#include "engine/platform/StopSignals.h"
#include "game/Game.h"

#ifndef STARHIVE_VERSION
#define STARHIVE_VERSION "dev"
#endif

namespace {

int fail(const std::string& line) {
    std::fprintf(stderr, "starhive: %s\n", line.c_str());
    return 1;
}

// One copy of the game per data directory, and none on saves it cannot read: one line and
// a non-zero status.
bool start_game(game::Game& g, game::DataDirLock& lock) {
    std::string error;
    if (!lock.acquire(g.options().data_dir, error)) {
        std::fprintf(stderr, "starhive: %s\n", error.c_str());
        return false;
    }
    return g.boot();
}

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
    game::DataDirLock lock;
    if (!start_game(g, lock)) return 3;
    // Made after the boot, so the driver's log starts with what happens from here on. It is also
    // destroyed before the game, which its destructor still uses.
    game::Driver driver(g);
    driver.run(*in, std::cout);
    // A signal leaves through the same call as a close notice. SIGTERM, number 15, gives status
    // 143.
    if (const int signal = engine::stop_signal()) {
        g.leave(engine::AppNotice::Close);
        return 128 + signal;
    }
    return 0;
}

int run_window(game::CommandLine& cl) {
    // The display first: without one nothing else is worth making.
    std::string error;
    if (!engine::check_display(error))
        return fail(error + "; to play without a display run: starhive --headless --script FILE");
    engine::Log log;
    log.set_echo_to_stderr(false);  // the font's failure is told once, below
    engine::FontLibrary fonts(log);
    log.set_echo_to_stderr(true);
    if (!fonts.ready()) {
        engine::show_error_box("starhive", "The game cannot show its Chinese text.\n\n" + fonts.error());
        return fail(fonts.error());
    }
    engine::Window window(fonts, log);
    engine::WindowOptions window_options;
    // Beside the saves by the same rule, but never one of the save tables.
    window_options.placement_file = cl.game.data_dir + game::data_file::window;
    if (!window.open(error, window_options))
        return fail(error + "; to play without a display run: starhive --headless --script FILE");
    window.set_icon(game::paint_emblem(128));
    cl.game.real_audio = true;
    cl.game.paint_ahead = true;
    // The game gets a pointer to this log, which is declared earlier and therefore outlives it.
    cl.game.log = &log;
    game::Game g(cl.game);
    game::DataDirLock lock;
    if (!start_game(g, lock)) return 3;
    game::WindowLoopOptions loop;
    if (cl.battery_saver) loop.frames_per_second = 30;
    game::run_window_loop(g, window, loop);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    game::CommandLine cl = game::parse_command_line(argc, argv);
    // Errors come before help and version, so a bad argument wins over --help. Those two return
    // before settle_folders, so asking for them creates no data directory.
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
    engine::Log::set_stderr_level(cl.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
    // Before the display opens, so that its library leaves these signals to the game.
    engine::catch_stop_signals();
    std::string error;
    if (!game::settle_folders(cl.game, error)) return fail(error);
    return cl.headless ? run_headless(cl) : run_window(cl);
}
