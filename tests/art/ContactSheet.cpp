/*
 * Draws the frames of chosen strips onto one sheet, each strip starting on a new row, and saves it
 * as PNG. One pass sizes the sheet and a second draws it, so both must count rows alike.
 */
#include "ContactSheet.h"

#include "art/Canvas.h"
#include "engine/gfx/Png.h"

namespace game::test {

bool write_png(const engine::Image& img, const std::string& path) {
    std::string error;
    return engine::save_png(img, path, error);
}

bool write_contact_sheet(const engine::Atlas& atlas, const std::vector<std::string>& strips,
                         const std::string& path, int cell, int per_row) {
    int rows = 0;
    // Rounds up: 13 frames at 12 per row take 2 rows. A strip without frames still takes one, left
    // blank.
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
            // The smaller ratio keeps the whole frame inside the cell: 200 by 100 in a 96 cell
            // becomes 96 by 48, centred with 24 above and below.
            const double k = std::min(double(cell) / f->width(), double(cell) / f->height());
            const double w = f->width() * k, h = f->height() * k;
            cv.draw_image(*f, {cx + (cell - w) / 2, cy + (cell - h) / 2, w, h});
        }
        row += std::max(1, (n + per_row - 1) / per_row);
    }
    return write_png(sheet, path);
}

}  // namespace game::test
