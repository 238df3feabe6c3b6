#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

// Matches the draws of two frames in their order: `before_kept[i]` / `now_kept[j]` tell
// which draws are in both, with the same draws between them in the same order. Only a
// draw that is not kept can have changed a pixel, so the bounds of those are the damage.
// Matching skips at most `most_skipped` draws of the new frame at a time; whatever is not
// matched only costs more redrawing, never a wrong picture.
void match_in_order(const std::vector<std::uint64_t>& before, const std::vector<std::uint64_t>& now,
                    std::vector<bool>& before_kept, std::vector<bool>& now_kept, int most_skipped = 256);

// Rectangles covering `damage` inside `area`, at most `most` of them: the damage rounded out
// to tiles of `tile` pixels, joined into rectangles, then the pairs whose union adds least
// merged until few enough remain.
std::vector<SDL_Rect> merge_regions(const std::vector<SDL_Rect>& damage, const SDL_Rect& area, int tile, int most);

long long area_of(const std::vector<SDL_Rect>& rects);

}  // namespace engine
