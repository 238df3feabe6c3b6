#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/gfx/ShelfPacker.h"

namespace engine {

// Small pictures packed into a few large textures, so that consecutive draws of different
// pictures can share one texture and be drawn as one batch. Every page keeps a block of
// white texels at the same place, from which plain fills are drawn without a switch.
// A page that fills up with pictures nobody draws any more is rebuilt: its space is
// handed out anew and whoever still wants a picture that was there adds it again.
class TexturePages {
public:
    struct Handle {
        int page = -1;
        std::uint32_t generation = 0;
        int entry = -1;
        SDL_Rect rect{};  // where the picture lies, without its border
    };

    TexturePages(SDL_Renderer* renderer, int page_size = default_page_size, int max_pages = default_max_pages);
    ~TexturePages();
    TexturePages(const TexturePages&) = delete;
    TexturePages& operator=(const TexturePages&) = delete;

    // Copies `w` x `h` pixels of `format` into a page (with a border of their edge pixels
    // so that filtering never reads a neighbour). False when it is too large for a page or
    // no page has room that is not in use this frame.
    bool add(const void* pixels, int pitch, Uint32 format, int w, int h, std::uint64_t frame, Handle& out);
    // True while the page still holds what was added under `h`; marks it used in `frame`.
    bool use(const Handle& h, std::uint64_t frame);
    SDL_Texture* texture(const Handle& h) const;
    // Whether `t` is one of the pages (so the white texels are on it).
    bool is_page(SDL_Texture* t) const;
    // A page to draw a fill from when the batch under way holds none; null without SDL.
    SDL_Texture* any_page(std::uint64_t frame);
    // Where the white texels lie on every page: sample inside it only.
    static constexpr SDL_Rect white_rect{1, 1, 2, 2};
    int page_size() const { return m_page_size; }

    // Lets go of pages no picture was drawn from since `oldest_kept_frame`.
    void release_unused_since(std::uint64_t oldest_kept_frame);
    int page_count() const;
    std::size_t bytes() const;
    // How often a page was rebuilt, since the start.
    int rebuilds() const { return m_rebuilds; }

    // The busiest screens hold about 1.1 million pixels of pictures and text: a page of 1536
    // (9 MB in the texture) takes them with room to spare; more open further pages.
    static constexpr int default_page_size = 1536;
    static constexpr int default_max_pages = 4;
    // Pictures unused this many frames no longer count as live when a page is chosen for
    // rebuilding.
    static constexpr std::uint64_t live_frames = 600;

private:
    struct Entry {
        long long area = 0;
        std::uint64_t last_frame = 0;
    };
    struct Page {
        SDL_Texture* texture = nullptr;
        std::uint32_t generation = 0;
        ShelfPacker packer;
        std::vector<Entry> entries;
        std::uint64_t last_frame = 0;
        explicit Page(int size) : packer(size, size) {}
    };

    bool place_on(int page, const void* pixels, int pitch, Uint32 format, int w, int h, std::uint64_t frame,
                  Handle& out);
    int open_page(std::uint64_t frame);
    void rebuild(Page& p);
    long long live_area(const Page& p, std::uint64_t frame) const;
    // The page to rebuild for more room, or -1.
    int page_to_rebuild(std::uint64_t frame, bool only_mostly_dead) const;

    SDL_Renderer* m_renderer;
    int m_page_size, m_max_pages;
    std::vector<std::unique_ptr<Page>> m_pages;  // a released page stays as a slot without texture
    std::vector<Uint32> m_scratch;
    int m_last_page = -1;
    int m_rebuilds = 0;
};

}  // namespace engine
