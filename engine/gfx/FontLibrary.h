#pragma once
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <list>
#include <optional>
#include <string>

#include "engine/gfx/FontFinder.h"
#include "engine/gfx/Geometry.h"

namespace engine {

class Log;

// The game's text faces, opened per pixel size on demand and kept in a small LRU; a face
// not used for a while closes (each holds a few MB of the font's tables).
// Owned by the running game and shared by every renderer. Without a usable font it still
// measures (by an estimate) so layout works, draws nothing and says why once in the log.
class FontLibrary {
public:
    // Finds the fonts through fontconfig.
    explicit FontLibrary(Log& log);
    // Uses the given faces (tests, or a font chosen by the user); nullopt means none found.
    FontLibrary(Log& log, std::optional<FontChoice> choice);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool ready() const { return m_ready; }
    // Why there is no font, or empty.
    const std::string& error() const { return m_error; }
    const std::optional<FontChoice>& choice() const { return m_choice; }

    // A face at `pixel_size`, with an outline of `outline_px` pixels when non-zero.
    // Null when no font could be opened. Valid until the next call.
    TTF_Font* font(int pixel_size, bool bold, int outline_px = 0);
    // Width and line height of one line of text, in pixels.
    Vec2 measure(const std::string& utf8, int pixel_size, bool bold = false);
    int line_height(int pixel_size, bool bold = false);

    // Call once a frame: closes the faces no text asked for in the last
    // `unused_frames_kept` frames. Text already drawn stays in its renderer's textures.
    void begin_frame();
    std::size_t open_count() const { return m_fonts.size(); }
    static constexpr std::uint64_t unused_frames_kept = 600;

    static constexpr int min_pixel_size = 2;
    static constexpr int max_pixel_size = 400;
    // Sizes in use at once stay open; more than this and the least recent closes.
    static constexpr std::size_t max_open_fonts = 24;

private:
    struct OpenFont {
        int pixel_size;
        bool bold;
        int outline_px;
        TTF_Font* font;
        std::uint64_t last_frame;
    };

    void init(std::optional<FontChoice> choice);
    TTF_Font* open(int pixel_size, bool bold, int outline_px);
    Vec2 estimate(const std::string& utf8, int pixel_size) const;

    Log& m_log;
    bool m_ttf_initialised = false;
    bool m_ready = false;
    bool m_open_failure_logged = false;
    std::string m_error;
    std::optional<FontChoice> m_choice;
    std::list<OpenFont> m_fonts;  // most recently used first
    std::uint64_t m_frame = 0;
};

// Number of code points in UTF-8 text; malformed bytes count as one each.
std::size_t utf8_length(const std::string& utf8);

}  // namespace engine
