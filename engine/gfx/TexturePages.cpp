/*
 * Packs small pictures into a limited number of shared textures, so that many can be drawn from
 * the same one. add() copies a picture onto a page and fills in a handle; the owner calls use()
 * with it in each frame it draws, which keeps the page from being rebuilt in that frame and tells
 * whether the picture is still there. When space runs out, a page is wiped as a whole and its
 * generation raised, which makes the older handles fail in use().
 */
#include "engine/gfx/TexturePages.h"

#include <algorithm>

namespace engine {

namespace {

// Copies the edge pixels of the w x h picture at (1, 1) of a (w + 2) x (h + 2) buffer
// one pixel outwards.
void extrude_border(Uint32* px, int w, int h) {
    const int stride = w + 2;
    for (int y = 1; y <= h; ++y) {
        px[y * stride] = px[y * stride + 1];
        px[y * stride + w + 1] = px[y * stride + w];
    }
    // The rows come after the columns, so these copies of the first and last row fill the corners
    // too.
    std::copy_n(px + stride, stride, px);
    std::copy_n(px + h * stride, stride, px + (h + 1) * stride);
}

}  // namespace

TexturePages::TexturePages(SDL_Renderer* renderer, int page_size, int max_pages)
    : m_renderer(renderer), m_page_size(std::max(16, page_size)), m_max_pages(std::max(1, max_pages)) {}

// The renderer must outlive this object, since SDL_DestroyRenderer frees its textures as well.
TexturePages::~TexturePages() {
    for (auto& p : m_pages)
        if (p->texture) SDL_DestroyTexture(p->texture);
}

// Prefers a slot whose texture was released over a new one, and returns -1 at the page limit or
// when SDL cannot create the texture. A slot left empty by such a failure can be used by a later
// call.
int TexturePages::open_page(std::uint64_t frame) {
    int slot = -1;
    for (int i = 0; i < static_cast<int>(m_pages.size()); ++i)
        if (!m_pages[i]->texture) slot = i;
    if (slot < 0) {
        if (static_cast<int>(m_pages.size()) >= m_max_pages) return -1;
        m_pages.push_back(std::make_unique<Page>(m_page_size));
        slot = static_cast<int>(m_pages.size()) - 1;
    }
    Page& p = *m_pages[slot];
    p.texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, m_page_size,
                                  m_page_size);
    if (!p.texture) return -1;
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
    p.last_frame = frame;
    rebuild(p);
    return slot;
}

void TexturePages::rebuild(Page& p) {
    ++p.generation;
    p.entries.clear();
    p.packer.reset();
    // The white block first, always at the same place: white_rect with a border round it.
    ShelfPacker::Spot spot;
    // The packer was just reset, so this lands at (0, 0) and `spot` need not be read.
    p.packer.place(white_rect.w + 2, white_rect.h + 2, spot);
    const Uint32 white[16] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu,
                              0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu,
                              0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    const SDL_Rect block{0, 0, 4, 4};
    SDL_UpdateTexture(p.texture, &block, white, 16);
}

long long TexturePages::live_area(const Page& p, std::uint64_t frame) const {
    long long live = 0;
    for (const Entry& e : p.entries)
        if (e.last_frame + live_frames >= frame) live += e.area;
    return live;
}

// Picks the page with the least area still in use, or -1. With `only_mostly_dead`, at most half of
// the area handed out may be live: of 1000, 500 passes and 501 does not.
int TexturePages::page_to_rebuild(std::uint64_t frame, bool only_mostly_dead) const {
    int best = -1;
    long long best_live = 0;
    for (int i = 0; i < static_cast<int>(m_pages.size()); ++i) {
        const Page& p = *m_pages[i];
        // Pictures drawn this frame may still wait in a batch: that page stays as it is.
        if (!p.texture || p.last_frame >= frame) continue;
        const long long live = live_area(p, frame);
        if (only_mostly_dead && live * 2 > p.packer.used_area()) continue;
        if (best < 0 || live < best_live) {
            best = i;
            best_live = live;
        }
    }
    return best;
}

bool TexturePages::place_on(int page, const void* pixels, int pitch, Uint32 format, int w, int h,
                            std::uint64_t frame, Handle& out) {
    Page& p = *m_pages[page];
    ShelfPacker::Spot spot;
    if (!p.texture || !p.packer.place(w + 2, h + 2, spot)) return false;
    m_scratch.assign(static_cast<std::size_t>(w + 2) * (h + 2), 0);
    // One row down and one pixel in, which leaves the border free for extrude_border().
    Uint32* inner = m_scratch.data() + (w + 2) + 1;
    if (SDL_ConvertPixels(w, h, format, pixels, pitch, SDL_PIXELFORMAT_ARGB8888, inner, (w + 2) * 4) != 0)
        return false;
    extrude_border(m_scratch.data(), w, h);
    // The border goes along, so linear filtering at the picture's edge reads its own colours and
    // not a neighbour's.
    const SDL_Rect padded{spot.x, spot.y, w + 2, h + 2};
    if (SDL_UpdateTexture(p.texture, &padded, m_scratch.data(), (w + 2) * 4) != 0) return false;
    p.entries.push_back({static_cast<long long>(w + 2) * (h + 2), frame});
    p.last_frame = std::max(p.last_frame, frame);
    // The handle's rectangle leaves out the border: a spot at (4, 0) gives (5, 1). Entries are
    // only appended or cleared together, so the index holds for as long as the generation does.
    out = {page, p.generation, static_cast<int>(p.entries.size()) - 1, {spot.x + 1, spot.y + 1, w, h}};
    m_last_page = page;
    return true;
}

bool TexturePages::add(const void* pixels, int pitch, Uint32 format, int w, int h, std::uint64_t frame,
                       Handle& out) {
    if (!pixels || w <= 0 || h <= 0 || w + 2 > m_page_size || h + 2 > m_page_size) return false;
    // The page drawn from last first: pictures first drawn together stay together.
    if (m_last_page >= 0 && place_on(m_last_page, pixels, pitch, format, w, h, frame, out)) return true;
    for (int i = 0; i < static_cast<int>(m_pages.size()); ++i)
        if (i != m_last_page && place_on(i, pixels, pitch, format, w, h, frame, out)) return true;
    // Wiping a mostly unused page comes before opening another, which keeps memory down.
    int page = page_to_rebuild(frame, true);
    if (page >= 0) {
        rebuild(*m_pages[page]);
        ++m_rebuilds;
    } else {
        page = open_page(frame);
        // Last resort, when no page can be opened: the page with the least live area is wiped even
        // if much of it is in use. The owners find out through use() and must add their pictures
        // again.
        if (page < 0 && (page = page_to_rebuild(frame, false)) >= 0) {
            rebuild(*m_pages[page]);
            ++m_rebuilds;
        }
    }
    return page >= 0 && place_on(page, pixels, pitch, format, w, h, frame, out);
}

bool TexturePages::use(const Handle& h, std::uint64_t frame) {
    if (h.page < 0 || h.page >= static_cast<int>(m_pages.size())) return false;
    Page& p = *m_pages[h.page];
    // The generation is what tells an old handle from a current one; after a rebuild its index may
    // belong to another picture.
    if (!p.texture || p.generation != h.generation || h.entry >= static_cast<int>(p.entries.size())) return false;
    p.entries[h.entry].last_frame = frame;
    p.last_frame = std::max(p.last_frame, frame);
    m_last_page = h.page;
    return true;
}

// Does not compare generations, so an old handle yields whatever texture the page has now. Call
// use() first.
SDL_Texture* TexturePages::texture(const Handle& h) const {
    if (h.page < 0 || h.page >= static_cast<int>(m_pages.size())) return nullptr;
    return m_pages[h.page]->texture;
}

bool TexturePages::is_page(SDL_Texture* t) const {
    if (!t) return false;
    for (const auto& p : m_pages)
        if (p->texture == t) return true;
    return false;
}

// Each open page holds the white block at the same place, so any of them serves for it. Marking
// the page as used keeps it from being rebuilt later in this frame.
SDL_Texture* TexturePages::any_page(std::uint64_t frame) {
    if (m_last_page >= 0 && m_pages[m_last_page]->texture) {
        m_pages[m_last_page]->last_frame = std::max(m_pages[m_last_page]->last_frame, frame);
        return m_pages[m_last_page]->texture;
    }
    for (int i = 0; i < static_cast<int>(m_pages.size()); ++i)
        if (m_pages[i]->texture) {
            m_last_page = i;
            m_pages[i]->last_frame = std::max(m_pages[i]->last_frame, frame);
            return m_pages[i]->texture;
        }
    const int page = open_page(frame);
    if (page < 0) return nullptr;
    m_last_page = page;
    return m_pages[page]->texture;
}

void TexturePages::release_unused_since(std::uint64_t oldest_kept_frame) {
    for (int i = 0; i < static_cast<int>(m_pages.size()); ++i) {
        Page& p = *m_pages[i];
        if (!p.texture || p.last_frame >= oldest_kept_frame) continue;
        SDL_DestroyTexture(p.texture);
        // The slot stays in the list, so page numbers in other handles keep their meaning. Raising
        // the generation makes this page's handles fail even after the slot is opened again.
        p.texture = nullptr;
        ++p.generation;
        p.entries.clear();
        p.packer.reset();
        if (m_last_page == i) m_last_page = -1;
    }
}

int TexturePages::page_count() const {
    int n = 0;
    for (const auto& p : m_pages) n += p->texture ? 1 : 0;
    return n;
}

// Four bytes per pixel, whole pages however full: two pages of 1024 give 8 MiB.
std::size_t TexturePages::bytes() const {
    return static_cast<std::size_t>(page_count()) * m_page_size * m_page_size * 4;
}

}  // namespace engine
