#pragma once
#include <optional>
#include <string>

namespace engine {

// One face of a font file; collections (.ttc) hold several faces.
struct FontFace {
    std::string file;
    int index = 0;
};

// The faces the game draws its text with. Without a bold face, bold is emboldened.
struct FontChoice {
    FontFace regular;
    std::optional<FontFace> bold;
};

// Asks fontconfig for a font that covers Simplified Chinese (Noto Sans CJK SC, WenQuanYi
// Micro Hei or any other that has the glyphs). On failure `error` says what to install.
std::optional<FontChoice> find_cjk_fonts(std::string& error);

// The one-line reason given when no CJK font is installed.
std::string missing_cjk_font_message();

}  // namespace engine
