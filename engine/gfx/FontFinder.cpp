/*
 * Finds font files that can show Chinese by asking fontconfig for a list of names in turn. Each
 * name becomes a pattern, fontconfig picks its nearest font, and that font counts only if it holds
 * the probe characters. The first name that passes gives the regular face, and the same name with
 * a bold weight may add a bold one. Fontconfig's objects are held by owning pointers, so every
 * early return frees them.
 */
#include "engine/gfx/FontFinder.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace engine {

namespace {

// Two characters of the game's own name: a font without them is of no use to us.
constexpr FcChar32 probe_chars[] = {0x661F, 0x5DE2};

struct ConfigDeleter {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using ConfigPtr = std::unique_ptr<FcConfig, ConfigDeleter>;
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

bool covers_chinese(FcPattern* match) {
    FcCharSet* chars = nullptr;
    // The character set still belongs to the pattern, so it is not freed here.
    if (FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) != FcResultMatch || !chars) return false;
    for (FcChar32 c : probe_chars)
        if (!FcCharSetHasChar(chars, c)) return false;
    return true;
}

struct Match {
    FontFace face;
    int weight = FC_WEIGHT_REGULAR;
};

// Fontconfig answers with its closest font even when the named one is not installed, so the result
// is checked for its glyphs rather than its name.
std::optional<Match> match_font(FcConfig* config, const char* name) {
    PatternPtr pattern(FcNameParse(reinterpret_cast<const FcChar8*>(name)));
    if (!pattern) return std::nullopt;
    // Both substitutions must come before the match: they fill in the configured rules and the
    // defaults that it compares.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(config, pattern.get(), &result));
    if (!match || result != FcResultMatch || !covers_chinese(match.get())) return std::nullopt;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
    Match m;
    // Copied into a string, because `file` points into the pattern, which is freed on return.
    m.face.file = reinterpret_cast<const char*>(file);
    // If either property is missing, the defaults stay: face 0 and regular weight.
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &m.face.index);
    FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &m.weight);
    return m;
}

}  // namespace

std::string missing_cjk_font_message() {
    return "no Chinese font found through fontconfig (fc-match 'sans-serif:lang=zh-cn' gives none with "
           "Chinese glyphs): install the Debian package fonts-noto-cjk (or fonts-wqy-microhei)";
}

std::optional<FontChoice> find_cjk_fonts(std::string& error) {
    ConfigPtr config(FcInitLoadConfigAndFonts());
    if (!config) {
        error = "fontconfig could not load its configuration; " + missing_cjk_font_message();
        return std::nullopt;
    }
    // The generic request first, so the system's preference wins; then known families.
    static const char* const regular_names[] = {
        "sans-serif:lang=zh-cn", "Noto Sans CJK SC", "WenQuanYi Micro Hei",
        "Source Han Sans SC",    "WenQuanYi Zen Hei", "Droid Sans Fallback",
    };
    for (const char* name : regular_names) {
        auto regular = match_font(config.get(), name);
        if (!regular) continue;
        FontChoice choice;
        choice.regular = regular->face;
        std::string bold_name = std::string(name) + ":weight=bold";
        auto bold = match_font(config.get(), bold_name.c_str());
        // Asking for bold can return the regular face again, so a bold face must be both heavy
        // enough and a different file or index.
        if (bold && bold->weight >= FC_WEIGHT_DEMIBOLD &&
            (bold->face.file != regular->face.file || bold->face.index != regular->face.index))
            choice.bold = bold->face;
        error.clear();
        return choice;
    }
    error = missing_cjk_font_message();
    return std::nullopt;
}

}  // namespace engine
