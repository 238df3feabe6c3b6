/*
 * Adds widgets to a parent already sized and placed from one rectangle, and returns each for
 * further set-up. Labels and panels take the game's shared styling.
 */
#include "core/LayoutKit.h"

#include "core/UiStyle.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

namespace game::layout_kit {

engine::Label* label(engine::Node& parent, const char* name, const std::string& text, engine::Rect r, double size,
                     engine::Color colour, bool bold, engine::TextAlign align) {
    return add_label(parent, name, text, r, size, colour, bold, align);
}

engine::TextureRect* picture(engine::Node& parent, const char* name, engine::ImagePtr image, engine::Rect r) {
    auto* t = parent.add<engine::TextureRect>(name, std::move(image), engine::Vec2{r.w, r.h});
    t->position = {r.x, r.y};
    t->stretch = engine::TextureRect::Stretch::Fit;
    return t;
}

engine::Panel* panel(engine::Node& parent, const char* name, engine::Rect r) {
    auto* p = parent.add<engine::Panel>(name, engine::Vec2{r.w, r.h});
    style_panel(*p);
    p->position = {r.x, r.y};
    return p;
}

// Skips style_panel: square corners and a transparent edge leave a plain sheet of 750 by 1334, the
// same size as the login screen. The Stop filter is what makes it take presses.
engine::Panel* backdrop(engine::Node& parent, const char* name) {
    auto* p = parent.add<engine::Panel>(name, engine::Vec2{750, 1334}, palette::backdrop);
    p->radius = 0;
    p->edge = engine::Color(0, 0, 0, 0);
    p->mouse_filter = engine::Control::MouseFilter::Stop;
    return p;
}

}  // namespace game::layout_kit
