#pragma once
#include <optional>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// One line (or several, split on '\n') of plain text inside its rectangle. With `wrap`,
// lines also break at the width where Unicode's line-breaking rules allow. The lines are
// laid out again only when the text, the width or the font changes.
class Label : public Control {
public:
    explicit Label(std::string name = {}, std::string text = {}, double font_size = 28)
        : Control(std::move(name)), text(std::move(text)) { style.size = font_size; }
    const char* type_name() const override { return "Label"; }

    std::string text;
    TextStyle style;
    bool vcenter = true;
    bool wrap = false;
    bool wrap_phrases = false;  // with wrap: lines end only between phrases (see lay_out_text)

    void draw(Renderer& r) const override;
    bool shown_text(std::string& out) const override { out = text; return true; }
    void describe(nlohmann::json& out) const override;

private:
    const std::vector<std::string>& lines(Renderer& r, double width, double size) const;

    // The last layout and what it was made for.
    mutable std::optional<LayoutInputs> m_laid_for;
    mutable std::string m_laid_text;
    mutable std::vector<std::string> m_lines;
};

}  // namespace engine
