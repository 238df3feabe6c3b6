#pragma once
#include <optional>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// Text with inline markup: [color=#rrggbb]...[/color] and [center]...[/center]. Shows the
// first `visible_characters` characters of the plain text (negative: all), so a story can
// be typed out. Wraps at the control's width where Unicode's line-breaking rules allow;
// '\n' breaks lines. The lines are laid out again only when the text, the width or the font
// changes, and a typed-out text stands where the whole of it will.
class RichText : public Control {
public:
    using Run = TextRun;

    explicit RichText(std::string name = {}, std::string bbcode = {}, double font_size = 28);
    const char* type_name() const override { return "RichText"; }

    void set_bbcode(const std::string& bbcode);
    const std::string& bbcode() const { return m_bbcode; }
    // The text without markup.
    std::string plain_text() const;
    int total_characters() const;
    int visible_characters = -1;
    double visible_ratio() const;

    TextStyle style;
    double line_spacing = 1.35;
    bool wrap_phrases = false;  // lines end between phrases where they can (see lay_out_text)

    const std::vector<Run>& runs() const { return m_runs; }
    void draw(Renderer& r) const override;
    bool shown_text(std::string& out) const override { out = plain_text(); return true; }
    void describe(nlohmann::json& out) const override;

    static std::vector<Run> parse(const std::string& bbcode, Color base);

private:
    const std::vector<TextLine>& lines(Renderer& r, double width, double size) const;

    std::string m_bbcode;
    std::vector<Run> m_runs;
    // The last layout and what it was made for (none after a new text).
    mutable std::optional<LayoutInputs> m_laid_for;
    mutable std::vector<TextLine> m_lines;
};

std::u32string utf8_to_u32(const std::string& s);
std::string u32_to_utf8(const std::u32string& s);

}  // namespace engine
