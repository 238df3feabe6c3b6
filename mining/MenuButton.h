#pragma once
#include "engine/ui/Button.h"

namespace game {

// A big round-cornered menu tile: a glossy face in its own colour, the icon above, the
// caption below. It sinks a little while held.
class MenuButton : public engine::Button {
public:
    MenuButton(std::string name, std::string caption, engine::ImagePtr picture, engine::Vec2 size,
               engine::Color face);
    const char* type_name() const override { return "MenuButton"; }

    engine::Color face;
    double caption_size = 26;
    // A small red dot in the corner: something waits behind the button.
    bool badge = false;

    void draw(engine::Renderer& r) const override;
    void describe(nlohmann::json& out) const override;
};

}  // namespace game
