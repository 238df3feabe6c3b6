/*
 * Copies text to and from the system clipboard through SDL, once SDL's video subsystem is up.
 */
#include "engine/platform/Clipboard.h"

#include <SDL.h>

namespace engine {

bool copy_to_clipboard(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    return SDL_SetClipboardText(text.c_str()) == 0;
}

std::optional<std::string> clipboard_text() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || !SDL_HasClipboardText()) return std::nullopt;
    char* text = SDL_GetClipboardText();
    if (!text) return std::nullopt;
    // SDL allocated the text, so it is copied before SDL_free.
    std::string out = text;
    SDL_free(text);
    return out;
}

}  // namespace engine
