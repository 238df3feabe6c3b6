#pragma once
#include "engine/ui/Control.h"

namespace game {

// The dock at the bottom of the main screen that carries the menu tiles.
class MenuDock : public engine::Control {
public:
    MenuDock();
    const char* type_name() const override { return "MenuDock"; }
    void draw(engine::Renderer& r) const override;
};

}  // namespace game
