#include "engine/gfx/FontLibrary.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace engine {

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
    for (auto& f : m_fonts) TTF_CloseFont(f.font);
    m_fonts.clear();
    if (m_ttf_initialised) TTF_Quit();
}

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
    if (bold && !own_bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    if (outline_px > 0) TTF_SetFontOutline(font, outline_px);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    m_fonts.push_front(OpenFont{pixel_size, bold, outline_px, font, m_frame});
    while (m_fonts.size() > max_open_fonts) {
        TTF_CloseFont(m_fonts.back().font);
        m_fonts.pop_back();
    }
    return font;
}

TTF_Font* FontLibrary::font(int pixel_size, bool bold, int outline_px) {
    if (!m_ttf_initialised || !m_choice) return nullptr;
    pixel_size = std::clamp(pixel_size, min_pixel_size, max_pixel_size);
    outline_px = std::max(0, outline_px);
    for (auto it = m_fonts.begin(); it != m_fonts.end(); ++it) {
        if (it->pixel_size == pixel_size && it->bold == bold && it->outline_px == outline_px) {
            m_fonts.splice(m_fonts.begin(), m_fonts, it);
            m_fonts.front().last_frame = m_frame;
            return m_fonts.front().font;
        }
    }
    return open(pixel_size, bold, outline_px);
}

void FontLibrary::begin_frame() {
    ++m_frame;
    while (!m_fonts.empty() && m_fonts.back().last_frame + unused_frames_kept < m_frame) {
        TTF_CloseFont(m_fonts.back().font);
        m_fonts.pop_back();
    }
}

Vec2 FontLibrary::estimate(const std::string& utf8, int pixel_size) const {
    // Most of our text is CJK, whose glyphs are one em wide.
    return {static_cast<double>(utf8_length(utf8)) * pixel_size, std::ceil(pixel_size * 1.45)};
}

Vec2 FontLibrary::measure(const std::string& utf8, int pixel_size, bool bold) {
    TTF_Font* f = font(pixel_size, bold);
    if (!f) return estimate(utf8, std::clamp(pixel_size, min_pixel_size, max_pixel_size));
    int w = 0, h = 0;
    if (utf8.empty()) return {0, static_cast<double>(TTF_FontHeight(f))};
    if (TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) return estimate(utf8, pixel_size);
    return {static_cast<double>(w), static_cast<double>(h)};
}

int FontLibrary::line_height(int pixel_size, bool bold) {
    TTF_Font* f = font(pixel_size, bold);
    return f ? TTF_FontHeight(f) : static_cast<int>(estimate("", pixel_size).y);
}

}  // namespace engine
