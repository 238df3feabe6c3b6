#pragma once
#include <string>

#include "engine/gfx/Image.h"

struct SDL_Surface;

namespace engine {

// Writes a PNG file; on failure returns false and says why in `error`.
bool save_png(SDL_Surface* surface, const std::string& path, std::string& error);
bool save_png(const Image& image, const std::string& path, std::string& error);

// Copies a surface of any format into an Image.
Image image_from_surface(SDL_Surface* surface);

}  // namespace engine
