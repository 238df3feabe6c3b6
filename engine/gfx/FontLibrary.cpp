/*
 * Opens, shares and measures the font faces that text is drawn with. `font` hands out a face at a
 * size and outline, while `measure` and `ink_middle` look in a cache kept per size first and take
 * a face only on a miss. Faces and sizes sit in two lists with the latest used at the front, and
 * `begin_frame` drops stale ones from the back. When no face can be had, measuring falls back to
 * an estimate.
 */
#include "engine/gfx/FontLibrary.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace engine {

// Counts the bytes that do not continue a character (those not of the form 10xxxxxx): 国 takes
// three bytes and counts once.
std::size_t utf8_length(const std::string& utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

FontLibrary::FontLibrary(Log& log) : m_log(log) {
    std::string error;
    auto choice = find_cjk_fonts(error);
    if (!choice) m_error = error;
    init(std::move(choice));
}

FontLibrary::FontLibrary(Log& log, std::optional<FontChoice> choice) : m_log(log) {
    if (!choice) m_error = missing_cjk_font_message();
    init(std::move(choice));
}

// Both constructors end here. `m_ready` is set only once a face has really opened; otherwise the
// last reason stored in `m_error` goes to the log.
void FontLibrary::init(std::optional<FontChoice> choice) {
    m_choice = std::move(choice);
    if (TTF_Init() != 0) {
        m_error = std::string("SDL_ttf could not start: ") + TTF_GetError();
    } else {
        m_ttf_initialised = true;
    }
    if (m_ttf_initialised && m_choice) {
        // Open one size now so a broken file shows at start-up, not at the first label.
        if (open(28, false, 0)) {
            m_ready = true;
        } else {
            m_error = "font " + m_choice->regular.file + " could not be opened: " + TTF_GetError() +
                      "; " + missing_cjk_font_message();
        }
    }
    if (!m_ready) m_log.line("font: " + m_error);
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed while SDL_ttf is still running, so this comes before `TTF_Quit`.
    for (auto& f : m_faces) TTF_CloseFont(f.font);
    m_faces.clear();
    if (m_ttf_initialised) TTF_Quit();
}

// Needs `m_choice` to be set. The new face goes to the front of the list, which owns it from then
// on.
TTF_Font* FontLibrary::open(int pixel_size, bool bold, int outline_px) {
    const bool own_bold = bold && m_choice->bold;
    const FontFace& face = own_bold ? *m_choice->bold : m_choice->regular;
    TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), pixel_size, face.index);
    if (!font) {
        if (!m_open_failure_logged) {
            m_log.line("font: cannot open " + face.file + ": " + TTF_GetError());
            m_open_failure_logged = true;
        }
        return nullptr;
    }
    // Emboldened only when the regular file stands in for bold; a bold file is heavy enough
    // already.
    if (bold && !own_bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    if (outline_px > 0) TTF_SetFontOutline(font, outline_px);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    m_faces.push_front(Face{bold, pixel_size, outline_px, font, m_frame});
    return font;
}

// Looks for an exact match, then opens a new face while the style has fewer than two, then resizes
// an old one. With regular faces at 28 (used last) and 20, asking for 36 turns the 20 into a 36,
// so a pointer from an earlier call may change size.
TTF_Font* FontLibrary::font(int pixel_size, bool bold, int outline_px) {
    if (!m_ttf_initialised || !m_choice) return nullptr;
    pixel_size = std::clamp(pixel_size, min_pixel_size, max_pixel_size);
    outline_px = std::max(0, outline_px);
    std::size_t of_style = 0;
    auto least_recent = m_faces.end();
    for (auto it = m_faces.begin(); it != m_faces.end(); ++it) {
        if (it->bold != bold) continue;
        ++of_style;
        // The list runs from latest to oldest use, so the last one seen of this style is the
        // oldest.
        least_recent = it;
        if (it->pixel_size == pixel_size && it->outline_px == outline_px) {
            m_faces.splice(m_faces.begin(), m_faces, it);
            m_faces.front().last_frame = m_frame;
            return m_faces.front().font;
        }
    }
    if (of_style < faces_per_style) return open(pixel_size, bold, outline_px);
    // The face of this style used least lately takes the size: the same glyphs as a face
    // opened at it.
    Face& f = *least_recent;
    // The stored size changes only if SDL_ttf accepts the new one, so a failure shows below as a
    // mismatch and returns null.
    if (f.pixel_size != pixel_size && TTF_SetFontSize(f.font, pixel_size) == 0) f.pixel_size = pixel_size;
    if (f.outline_px != outline_px) {
        TTF_SetFontOutline(f.font, outline_px);
        f.outline_px = outline_px;
    }
    if (f.pixel_size != pixel_size) return nullptr;
    f.last_frame = m_frame;
    m_faces.splice(m_faces.begin(), m_faces, least_recent);
    return f.font;
}

// Finds or makes the entry for a size and moves it to the front. The reference stays good while
// other entries move, because list nodes keep their place in memory.
FontLibrary::Size& FontLibrary::size_in_use(int pixel_size, bool bold) {
    for (auto it = m_sizes.begin(); it != m_sizes.end(); ++it) {
        if (it->pixel_size != pixel_size || it->bold != bold) continue;
        m_sizes.splice(m_sizes.begin(), m_sizes, it);
        m_sizes.front().last_frame = m_frame;
        return m_sizes.front();
    }
    m_sizes.push_front(Size{pixel_size, bold, m_frame, {}, std::nullopt});
    return m_sizes.front();
}

void FontLibrary::begin_frame() {
    // Every use stamps an entry and moves it to the front, so the oldest is at the back and each
    // loop can stop at the first recent one. A face last used in frame 100 is closed in frame 701.
    ++m_frame;
    while (!m_sizes.empty() && m_sizes.back().last_frame + unused_frames_kept < m_frame) m_sizes.pop_back();
    while (!m_faces.empty() && m_faces.back().last_frame + unused_frames_kept < m_frame) {
        TTF_CloseFont(m_faces.back().font);
        m_faces.pop_back();
    }
}

Vec2 FontLibrary::estimate(const std::string& utf8, int pixel_size) const {
    // Most of our text is CJK, whose glyphs are one em wide.
    return {static_cast<double>(utf8_length(utf8)) * pixel_size, std::ceil(pixel_size * 1.45)};
}

Vec2 FontLibrary::measure(const std::string& utf8, int pixel_size, bool bold) {
    pixel_size = std::clamp(pixel_size, min_pixel_size, max_pixel_size);
    if (!m_ttf_initialised || !m_choice) return estimate(utf8, pixel_size);
    Size& size = size_in_use(pixel_size, bold);
    // Checked before asking for a face, so known text needs none open. Estimates are returned
    // without being stored, and so are tried again.
    if (auto it = size.measured.find(utf8); it != size.measured.end()) return it->second;
    TTF_Font* f = font(pixel_size, bold);
    if (!f) return estimate(utf8, pixel_size);
    int w = 0, h = 0;
    // Empty text has no width but keeps the height of a line.
    Vec2 measured{0, static_cast<double>(TTF_FontHeight(f))};
    if (!utf8.empty()) {
        if (TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) return estimate(utf8, pixel_size);
        measured = {static_cast<double>(w), static_cast<double>(h)};
    }
    if (size.measured.size() >= measures_per_size) size.measured.clear();
    size.measured.emplace(utf8, measured);
    return measured;
}

double FontLibrary::ink_middle(int pixel_size, bool bold) {
    pixel_size = std::clamp(pixel_size, min_pixel_size, max_pixel_size);
    // Both calls below leave this entry in place: `font` touches only the list of faces.
    Size& size = size_in_use(pixel_size, bold);
    if (size.ink_middle) return *size.ink_middle;
    TTF_Font* f = font(pixel_size, bold);
    if (!f) return pixel_size / 2.0;
    // 国 fills the ideograph's face from its top to its foot.
    int min_x = 0, max_x = 0, min_y = 0, max_y = 0, advance = 0;
    double middle = TTF_FontAscent(f) - pixel_size * 0.38;  // where CJK faces put it
    if (TTF_GlyphIsProvided32(f, U'国') &&
        TTF_GlyphMetrics32(f, U'国', &min_x, &max_x, &min_y, &max_y, &advance) == 0 && max_y > min_y)
        middle = TTF_FontAscent(f) - (min_y + max_y) / 2.0;
    size.ink_middle = middle;
    return middle;
}

int FontLibrary::line_height(int pixel_size, bool bold) {
    TTF_Font* f = font(pixel_size, bold);
    return f ? TTF_FontHeight(f) : static_cast<int>(estimate("", pixel_size).y);
}

}  // namespace engine
