#pragma once
#include "engine/ui/Control.h"

namespace engine {

// One line (or several, split on '\n') of plain text inside its rectangle.
class Label : public Control {
public:
    explicit Label(std::string name = {}, std::string text = {}, double font_size = 28)
        : Control(std::move(name)), text(std::move(text)) { style.size = font_size; }
    const char* type_name() const override { return "Label"; }

    std::string text;
    TextStyle style;
    bool vcenter = true;

    void draw(Renderer& r) const override;
    bool shown_text(std::string& out) const override { out = text; return true; }
    void describe(nlohmann::json& out) const override;
};

}  // namespace engine
