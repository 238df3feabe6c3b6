#pragma once
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/gfx/FontFinder.h"
#include "engine/gfx/Geometry.h"

namespace engine {

class Log;

// The game's text faces. Each open face holds a few MB of the font's tables, so a few faces
// per style (regular, bold) serve every size and outline, set to the size asked for when
// it differs; a size's measures are kept, so layout asking again each frame costs no face.
// A size or face not used for a while is let go.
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
    // How far below the top of a drawn line the middle of its ink lies, in pixels: measured
    // on a full-height ideograph, whose box digits and most Latin letters share, so a line
    // can be centred on what the eye sees rather than on the font's ascent and descent.
    double ink_middle(int pixel_size, bool bold = false);

    // Call once a frame: lets go of the sizes (with their measures) and faces no text asked
    // for in the last `unused_frames_kept` frames. Text already drawn stays in its
    // renderer's textures.
    void begin_frame();
    // Sizes text asked for lately.
    std::size_t size_count() const { return m_sizes.size(); }
    std::size_t face_count() const { return m_faces.size(); }
    static constexpr std::uint64_t unused_frames_kept = 600;

    static constexpr int min_pixel_size = 2;
    static constexpr int max_pixel_size = 400;
    // Faces open at once for each style; more sizes take turns on them.
    static constexpr std::size_t faces_per_style = 2;
    // Measures kept for one size; more and they start again.
    static constexpr std::size_t measures_per_size = 1024;

private:
    struct Face {
        bool bold;
        int pixel_size;
        int outline_px;
        TTF_Font* font;
        std::uint64_t last_frame;
    };
    struct Size {
        int pixel_size;
        bool bold;
        std::uint64_t last_frame;
        std::unordered_map<std::string, Vec2> measured;
        std::optional<double> ink_middle;
    };

    void init(std::optional<FontChoice> choice);
    TTF_Font* open(int pixel_size, bool bold, int outline_px);
    Size& size_in_use(int pixel_size, bool bold);
    Vec2 estimate(const std::string& utf8, int pixel_size) const;

    Log& m_log;
    bool m_ttf_initialised = false;
    bool m_ready = false;
    bool m_open_failure_logged = false;
    std::string m_error;
    std::optional<FontChoice> m_choice;
    std::list<Face> m_faces;  // most recently used first
    std::list<Size> m_sizes;  // most recently used first
    std::uint64_t m_frame = 0;
};

// Number of code points in UTF-8 text; malformed bytes count as one each.
std::size_t utf8_length(const std::string& utf8);

}  // namespace engine
