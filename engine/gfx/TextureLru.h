#pragma once
#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <list>
#include <unordered_map>

#include "engine/gfx/TexturePages.h"

namespace engine {

// Pictures by key, most recently used first, bounded by count, bytes and age in frames.
// A picture lies on one of the shared pages (when given some) or in a texture of its own,
// which the cache owns: whatever it drops is destroyed at once. A picture whose page was
// rebuilt is gone: find() answers null and the owner adds it again.
template <typename Key>
class TextureLru {
public:
    struct Entry {
        Key key;
        SDL_Texture* texture = nullptr;  // a page's or its own
        bool owned = false;
        TexturePages::Handle handle;
        SDL_Rect src{};  // where the picture lies in `texture`
        SDL_Point texture_size{};
        int width = 0, height = 0;
        std::size_t bytes = 0;
        std::uint64_t last_frame = 0;
        int extra = 0;  // whatever the owner needs to remember about the picture
        std::uint64_t born = 0;  // the frame it was added in
    };

    // A picture of its own drawn for this long moves onto a page. Written into a page the
    // moment it is first drawn, a picture that changes every frame (a counting number) would
    // make a software GL wait for the frame under way before each change.
    static constexpr std::uint64_t settle_frames = 60;
    bool due_for_page(const Entry& e, std::uint64_t frame) const {
        return e.owned && m_pages && frame >= e.born + settle_frames && e.width + 2 <= m_pages->page_size() &&
               e.height + 2 <= m_pages->page_size();
    }
    // No page took it: it keeps its own texture and tries again a while later.
    void keep_own(const Key& key, std::uint64_t frame) {
        auto it = m_index.find(key);
        if (it != m_index.end()) it->second->born = frame;
    }

    TextureLru(std::size_t max_count, std::size_t max_bytes, TexturePages* pages = nullptr)
        : m_max_count(max_count), m_max_bytes(max_bytes), m_pages(pages) {}
    TextureLru(const TextureLru&) = delete;
    TextureLru& operator=(const TextureLru&) = delete;
    ~TextureLru() { clear(); }

    // The entry for `key`, marked as used in `frame`; null when absent.
    const Entry* find(const Key& key, std::uint64_t frame) {
        auto it = m_index.find(key);
        if (it == m_index.end()) return nullptr;
        if (!it->second->owned && !(m_pages && m_pages->use(it->second->handle, frame))) {
            erase(key);
            return nullptr;
        }
        m_order.splice(m_order.begin(), m_order, it->second);
        it->second->last_frame = frame;
        return &*it->second;
    }

    // Takes ownership of `texture`. Entries over the bounds go, the new one stays.
    const Entry* insert(const Key& key, SDL_Texture* texture, int width, int height,
                        std::uint64_t frame, int extra = 0) {
        return add(Entry{key, texture, true, {}, {0, 0, width, height}, {width, height}, width, height, 0, frame, extra});
    }

    // Copies the pixels onto a page; null (nothing kept) when no page takes them.
    const Entry* insert_on_page(const Key& key, const void* pixels, int pitch, Uint32 format, int width,
                                int height, std::uint64_t frame, int extra = 0) {
        TexturePages::Handle h;
        if (!m_pages || !m_pages->add(pixels, pitch, format, width, height, frame, h)) return nullptr;
        const int side = m_pages->page_size();
        return add(Entry{key, m_pages->texture(h), false, h, h.rect, {side, side}, width, height, 0, frame, extra});
    }

    std::size_t count() const { return m_order.size(); }
    std::size_t bytes() const { return m_bytes; }

    // Drops every entry not used since `oldest_kept_frame`.
    void evict_unused_since(std::uint64_t oldest_kept_frame) {
        while (!m_order.empty() && m_order.back().last_frame < oldest_kept_frame) drop_last();
    }

    // Drops the entries in textures of their own not used since `oldest_kept_frame`.
    void evict_owned_unused_since(std::uint64_t oldest_kept_frame) {
        auto it = m_order.end();
        while (it != m_order.begin()) {
            auto older = std::prev(it);
            if (older->last_frame >= oldest_kept_frame) break;
            if (older->owned) {
                const Key key = older->key;
                erase(key);
            } else {
                it = older;
            }
        }
    }

    void clear() {
        while (!m_order.empty()) drop_last();
    }

private:
    const Entry* add(Entry e) {
        erase(e.key);
        const std::size_t bytes = static_cast<std::size_t>(e.width) * static_cast<std::size_t>(e.height) * 4;
        e.bytes = bytes;
        e.born = e.last_frame;
        m_order.push_front(std::move(e));
        m_index.emplace(m_order.front().key, m_order.begin());
        m_bytes += bytes;
        while (m_order.size() > 1 && (m_order.size() > m_max_count || m_bytes > m_max_bytes))
            drop_last();
        return &m_order.front();
    }

    void erase(const Key& key) {
        auto it = m_index.find(key);
        if (it == m_index.end()) return;
        m_bytes -= it->second->bytes;
        if (it->second->owned) SDL_DestroyTexture(it->second->texture);
        m_order.erase(it->second);
        m_index.erase(it);
    }

    void drop_last() {
        Entry& e = m_order.back();
        m_bytes -= e.bytes;
        if (e.owned) SDL_DestroyTexture(e.texture);
        m_index.erase(e.key);
        m_order.pop_back();
    }

    std::size_t m_max_count, m_max_bytes;
    TexturePages* m_pages;
    std::size_t m_bytes = 0;
    std::list<Entry> m_order;
    std::unordered_map<Key, typename std::list<Entry>::iterator> m_index;
};

}  // namespace engine
