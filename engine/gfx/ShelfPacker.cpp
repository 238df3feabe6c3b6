#include "engine/gfx/ShelfPacker.h"

namespace engine {

bool ShelfPacker::place(int w, int h, Spot& out) {
    if (w <= 0 || h <= 0 || w > m_width || h > m_height) return false;
    Shelf* best = nullptr;
    for (Shelf& s : m_shelves) {
        // A shelf far taller than the rectangle would waste the space above it.
        if (s.height < h || s.height > h + h / 2 + 4 || s.x + w > m_width) continue;
        if (!best || s.height < best->height) best = &s;
    }
    if (!best) {
        if (m_bottom + h > m_height) {
            // No room for a new shelf: take any shelf that still fits, however tall.
            for (Shelf& s : m_shelves)
                if (s.height >= h && s.x + w <= m_width && (!best || s.height < best->height)) best = &s;
            if (!best) return false;
        } else {
            m_shelves.push_back({m_bottom, h, 0});
            m_bottom += h;
            best = &m_shelves.back();
        }
    }
    out = {best->x, best->y};
    best->x += w;
    m_used += static_cast<long long>(w) * h;
    return true;
}

void ShelfPacker::reset() {
    m_shelves.clear();
    m_bottom = 0;
    m_used = 0;
}

}  // namespace engine
