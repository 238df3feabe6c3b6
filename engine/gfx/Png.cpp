/*
 * Moves pictures between SDL surfaces, Images and PNG files. Saving an Image wraps its pixels in a
 * temporary surface and goes through the surface overload, which reports the errors.
 */
#include "engine/gfx/Png.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

namespace engine {

bool save_png(SDL_Surface* surface, const std::string& path, std::string& error) {
    if (!surface) {
        error = "no picture to save";
        return false;
    }
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

bool save_png(const Image& image, const std::string& path, std::string& error) {
    if (image.empty()) {
        error = "cannot write " + path + ": the picture is empty";
        return false;
    }
    // The surface borrows the image's pixels without copying, so freeing it leaves them alone. The
    // row pitch of width * 4 relies on Color being four bytes in R, G, B, A order.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color*>(image.pixels().data()), image.width(), image.height(), 32, image.width() * 4,
        SDL_PIXELFORMAT_RGBA32);
    // A failed creation passes null on, which the overload turns into an error.
    bool ok = save_png(s, path, error);
    if (s) SDL_FreeSurface(s);
    return ok;
}

Image image_from_surface(SDL_Surface* surface) {
    if (!surface || surface->w <= 0 || surface->h <= 0) return {};
    Image out(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, out.pixels().data(), surface->w * 4);
    return out;
}

}  // namespace engine
