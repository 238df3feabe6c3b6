#include "engine/gfx/FontFinder.h"

#include "engine/platform/FileIO.h"

namespace engine {

// The page carries its own fonts: the subsets of Noto Sans CJK SC that the build makes from
// every character of the game's texts, preloaded into the virtual file system.
namespace {
constexpr const char* regular_font = "/fonts/starhive-regular.otf";
constexpr const char* bold_font = "/fonts/starhive-bold.otf";
}  // namespace

std::string missing_cjk_font_message() {
    return std::string("the page's font ") + regular_font + " is missing: rebuild the page";
}

std::optional<FontChoice> find_cjk_fonts(std::string& error) {
    if (!file_exists(regular_font)) {
        error = missing_cjk_font_message();
        return std::nullopt;
    }
    FontChoice choice;
    choice.regular = {regular_font, 0};
    if (file_exists(bold_font)) choice.bold = FontFace{bold_font, 0};
    error.clear();
    return choice;
}

}  // namespace engine
