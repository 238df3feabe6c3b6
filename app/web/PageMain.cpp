// The game as a web page: the window's start of main.cpp, with everything the frames use
// made to outlive main(), which returns to the browser while the game goes on.
#include <cstdio>
#include <memory>

#include "app/Driver.h"
#include "app/Folders.h"
#include "app/Options.h"
#include "app/WindowLoop.h"
#include "art/Emblem.h"
#include "core/DataDirLock.h"
#include "engine/gfx/FontLibrary.h"
#include "engine/gfx/Window.h"
#include "engine/ui/PressPoint.h"
#include "engine/platform/Log.h"
#include "game/Game.h"

#include <emscripten.h>

namespace {

struct Page {
    engine::Log log;
    std::unique_ptr<engine::FontLibrary> fonts;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<game::Game> game;
    game::DataDirLock lock;
    std::unique_ptr<game::Driver> looking;  // made at the first query
};

Page* g_page = nullptr;

// The page shows what stopped the game instead of the canvas.
int stop(const std::string& line) {
    std::fprintf(stderr, "starhive: %s\n", line.c_str());
    EM_ASM({ if (Module.starhiveStopped) Module.starhiveStopped(UTF8ToString($0)); }, line.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    game::CommandLine cl = game::parse_command_line(argc, argv);
    engine::Log::set_stderr_level(engine::LogLevel::Warning);
    // The tables and pictures are preloaded at the root of the virtual file system.
    cl.game.resource_dir = "/";
    std::string error;
    if (!game::settle_folders(cl.game, error)) return stop(error);
    // Saves are the data directory + a table's name; the page puts imported files there.
    EM_ASM({ Module.starhiveDataPrefix = UTF8ToString($0); }, cl.game.data_dir.c_str());
    auto* page = g_page = new Page;  // lives as long as the page
    page->fonts = std::make_unique<engine::FontLibrary>(page->log);
    if (!page->fonts->ready()) return stop(page->fonts->error());
    page->window = std::make_unique<engine::Window>(*page->fonts, page->log);
    engine::WindowOptions window_options;
    window_options.min_width = window_options.min_height = 1;  // the page decides the size
    if (!page->window->open(error, window_options)) return stop(error);
    cl.game.real_audio = true;
    cl.game.paint_ahead = true;
    cl.game.log = &page->log;
    page->game = std::make_unique<game::Game>(cl.game);
    if (!page->lock.acquire(cl.game.data_dir, error)) return stop(error);
    if (!page->game->boot()) return stop("the saves cannot be read; they are left as they are");
    EM_ASM({ if (Module.starhiveStarted) Module.starhiveStarted(); });
    game::run_window_loop(*page->game, *page->window, {});
    return 0;
}

namespace {

// Where the driver's press would land on the node, in design units.
nlohmann::json press_point_of(game::Game& g, const nlohmann::json& c) {
    engine::Node* n = c.contains("path") && c["path"].is_string() ? g.find(c["path"].get<std::string>()) : nullptr;
    if (!n) return {{"ok", false}, {"error", "no such node"}};
    const engine::Vec2 p = engine::press_point(g.tree(), *n);
    return {{"ok", true}, {"x", p.x}, {"y", p.y}};
}

}  // namespace

// What the browser test reads of the running game: the driver's commands that only look
// (a node, a subtree, a save table, the log) and where a press on a node would land; the
// page drives the game with real input.
extern "C" EMSCRIPTEN_KEEPALIVE const char* starhive_query(const char* command) {
    static std::string answer;
    nlohmann::json c = nlohmann::json::parse(command, nullptr, false);
    const std::string cmd = c.is_object() && c.contains("cmd") && c["cmd"].is_string() ? c["cmd"].get<std::string>() : "";
    if (!g_page || !g_page->game) {
        answer = R"({"ok":false,"error":"the game has not started"})";
    } else if (cmd == "press_point") {
        answer = press_point_of(*g_page->game, c).dump();
    } else if (cmd != "get" && cmd != "tree" && cmd != "table" && cmd != "log") {
        answer = R"({"ok":false,"error":"the page answers get, tree, table, log and press_point only"})";
    } else {
        if (!g_page->looking) g_page->looking = std::make_unique<game::Driver>(*g_page->game);
        bool quit = false;
        answer = g_page->looking->execute(c, quit).dump();
    }
    return answer.c_str();
}
