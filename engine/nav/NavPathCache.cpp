/*
 * A linear scan over rounded endpoints answers repeats; a miss queries the region and stores the
 * result.
 */
#include "engine/nav/NavPathCache.h"

#include <cmath>

namespace engine {

std::shared_ptr<const NavPath> NavPathCache::path(Vec2 from, Vec2 to) {
    const Key key{std::llround(from.x), std::llround(from.y), std::llround(to.x), std::llround(to.y)};
    for (const Entry& e : m_entries)
        if (e.key == key) return e.path;
    ++m_queries;
    auto found = std::make_shared<const NavPath>(m_region.find_path(from, to));
    // With capacity 0 nothing is evicted and the list just grows.
    if (m_capacity > 0 && m_entries.size() >= m_capacity) m_entries.erase(m_entries.begin());
    m_entries.push_back({key, found});
    return found;
}

}  // namespace engine
