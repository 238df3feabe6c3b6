#include "engine/gfx/Display.h"

#include <SDL2/SDL.h>

namespace engine {

bool check_display(std::string& error) {
#if defined(__linux__) && !defined(__ANDROID__)
    // Without a server to talk to, probing the drivers only prints the libraries' own
    // complaints ahead of ours.
    const char* chosen_driver = SDL_getenv("SDL_VIDEODRIVER");
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !(chosen_driver && *chosen_driver)) {
        error = "no display available (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return false;
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display available: ") + SDL_GetError();
        return false;
    }
    // SDL falls back to a driver without a screen; a player asked for a window, so that
    // counts as no display unless the driver was chosen on purpose.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    const bool screenless = driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0 ||
                                       SDL_strcmp(driver, "evdev") == 0);
    if (screenless && !(chosen && *chosen)) {
        error = std::string("no display available (SDL video driver ") + driver + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    return true;
}

void show_error_box(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace engine
