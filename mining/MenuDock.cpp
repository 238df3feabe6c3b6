#include "mining/MenuDock.h"

#include "core/UiStyle.h"

namespace game {

MenuDock::MenuDock() : engine::Control("MenuDock", {750, 190}) {
    // Presses between the tiles land on the dock, not on the planet view beneath.
    mouse_filter = MouseFilter::Stop;
}

void MenuDock::draw(engine::Renderer& r) const {
    const engine::Rect g = global_rect();
    r.fill_rect({g.x, g.y - 6, g.w, g.h + 40}, engine::Color(0, 0, 0, 70), 40);
    r.fill_rect({g.x, g.y, g.w, g.h + 40}, engine::Color(12, 22, 54, 238), 40);
    r.fill_rect({g.x + 14, g.y + 6, g.w - 28, 36}, engine::Color(255, 255, 255, 16), 26);
    r.stroke_rect({g.x + 1, g.y + 1, g.w - 2, g.h + 40}, palette::edge, 2.5, 40);
    r.line({g.x + 60, g.y + 1}, {g.x + g.w - 60, g.y + 1}, palette::accent.with_alpha(150), 3);
}

}  // namespace game
