#pragma once
#include <memory>
#include <vector>

#include "engine/nav/NavRegion.h"

namespace engine {

// Paths from a few start points to a few goals, asked once and handed out shared: walkers
// that set out from the same point take the same way. Points are matched to the unit.
class NavPathCache {
public:
    explicit NavPathCache(const NavRegion& region, std::size_t capacity = 64) : m_region(region), m_capacity(capacity) {}

    std::shared_ptr<const NavPath> path(Vec2 from, Vec2 to);
    std::size_t size() const { return m_entries.size(); }
    std::size_t queries() const { return m_queries; }
    void clear() { m_entries.clear(); }

private:
    struct Key {
        long long fx, fy, tx, ty;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        std::shared_ptr<const NavPath> path;
    };
    const NavRegion& m_region;
    std::size_t m_capacity;
    std::size_t m_queries = 0;
    std::vector<Entry> m_entries;  // oldest first
};

}  // namespace engine
