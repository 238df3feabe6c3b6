#include "ContactSheet.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "art/Canvas.h"

namespace game::test {

bool write_png(const engine::Image& img, const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, img.width(), img.height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    auto* dst = static_cast<std::uint8_t*>(s->pixels);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const engine::Color c = img.get(x, y);
            std::uint8_t* p = dst + y * s->pitch + x * 4;
            p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a;
        }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool write_contact_sheet(const engine::Atlas& atlas, const std::vector<std::string>& strips,
                         const std::string& path, int cell, int per_row) {
    int rows = 0;
    for (auto& s : strips) rows += std::max(1, (atlas.frame_count(s) + per_row - 1) / per_row);
    const int gap = 4;
    engine::Image sheet(per_row * (cell + gap) + gap, std::max(1, rows) * (cell + gap) + gap, engine::Color(24, 28, 48));
    game::Canvas cv(sheet);
    int row = 0;
    for (auto& s : strips) {
        const int n = atlas.frame_count(s);
        for (int i = 0; i < n; ++i) {
            const int cx = gap + (i % per_row) * (cell + gap), cy = gap + (row + i / per_row) * (cell + gap);
            for (int y = 0; y < cell; y += 8)
                for (int x = 0; x < cell; x += 8)
                    cv.fill_rect({double(cx + x), double(cy + y), 8, 8},
                                 ((x + y) / 8) % 2 ? engine::Color(58, 64, 92) : engine::Color(44, 50, 76));
            auto f = atlas.frame(s, i);
            const double k = std::min(double(cell) / f->width(), double(cell) / f->height());
            const double w = f->width() * k, h = f->height() * k;
            cv.draw_image(*f, {cx + (cell - w) / 2, cy + (cell - h) / 2, w, h});
        }
        row += std::max(1, (n + per_row - 1) / per_row);
    }
    return write_png(sheet, path);
}

}  // namespace game::test
