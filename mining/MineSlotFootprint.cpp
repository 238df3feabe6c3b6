/*
 * Turns slot points into two rectangles apiece, name band then button band, grown by the margin on
 * all four sides.
 */
#include "mining/MineSlotFootprint.h"

namespace game {

std::vector<engine::Rect> mine_slot_keep_out(const std::vector<engine::Vec2>& points) {
    namespace F = mine_slot_footprint;
    const double m = F::carrier_margin;
    std::vector<engine::Rect> out;
    out.reserve(points.size() * 2);
    // A point at (100, 200) gives a name rectangle at (-26, 72), 252 by 66.
    for (engine::Vec2 p : points)
        for (const engine::Rect& band : {F::name_band, F::button_band})
            out.push_back({p.x + band.x - m, p.y + band.y - m, band.w + 2 * m, band.h + 2 * m});
    return out;
}

}  // namespace game
