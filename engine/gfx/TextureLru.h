#pragma once
#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>

namespace engine {

// Textures by key, most recently used first, bounded by count, bytes and age in frames.
// Owns its textures: whatever it drops is destroyed at once.
template <typename Key>
class TextureLru {
public:
    struct Entry {
        Key key;
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::size_t bytes = 0;
        std::uint64_t last_frame = 0;
        int extra = 0;  // whatever the owner needs to remember about the picture
    };

    TextureLru(std::size_t max_count, std::size_t max_bytes)
        : m_max_count(max_count), m_max_bytes(max_bytes) {}
    TextureLru(const TextureLru&) = delete;
    TextureLru& operator=(const TextureLru&) = delete;
    ~TextureLru() { clear(); }

    // The entry for `key`, marked as used in `frame`; null when absent.
    const Entry* find(const Key& key, std::uint64_t frame) {
        auto it = m_index.find(key);
        if (it == m_index.end()) return nullptr;
        m_order.splice(m_order.begin(), m_order, it->second);
        it->second->last_frame = frame;
        return &*it->second;
    }

    // Takes ownership of `texture`. Entries over the bounds go, the new one stays.
    const Entry* insert(const Key& key, SDL_Texture* texture, int width, int height,
                        std::uint64_t frame, int extra = 0) {
        erase(key);
        std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
        m_order.push_front(Entry{key, texture, width, height, bytes, frame, extra});
        m_index.emplace(key, m_order.begin());
        m_bytes += bytes;
        while (m_order.size() > 1 && (m_order.size() > m_max_count || m_bytes > m_max_bytes))
            drop_last();
        return &m_order.front();
    }

    // Drops every entry not used since `oldest_kept_frame`.
    void evict_unused_since(std::uint64_t oldest_kept_frame) {
        while (!m_order.empty() && m_order.back().last_frame < oldest_kept_frame) drop_last();
    }

    void clear() {
        while (!m_order.empty()) drop_last();
    }

    std::size_t count() const { return m_order.size(); }
    std::size_t bytes() const { return m_bytes; }

private:
    void erase(const Key& key) {
        auto it = m_index.find(key);
        if (it == m_index.end()) return;
        m_bytes -= it->second->bytes;
        SDL_DestroyTexture(it->second->texture);
        m_order.erase(it->second);
        m_index.erase(it);
    }

    void drop_last() {
        Entry& e = m_order.back();
        m_bytes -= e.bytes;
        SDL_DestroyTexture(e.texture);
        m_index.erase(e.key);
        m_order.pop_back();
    }

    std::size_t m_max_count, m_max_bytes;
    std::size_t m_bytes = 0;
    std::list<Entry> m_order;
    std::unordered_map<Key, typename std::list<Entry>::iterator> m_index;
};

}  // namespace engine
