/*
 * Gives buttons, panels, labels and title ribbons one shared look, so that callers pass in only
 * what differs. The three button styles go through skin with their own picture strip and colours.
 * The add_ functions create nodes under the given parent and return them, so the caller can adjust
 * them further.
 */
#include "core/UiStyle.h"

#include "art/ArtSet.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

namespace game {

namespace {
// Frame 0 of a strip is the resting picture and frame 1 the pressed one; the disabled picture is
// the grey one whatever the style. The text colour is set in both the skin and the text style, so
// the two agree.
void skin(engine::Button& b, const ArtSet& art, const char* strip, engine::Color fill, engine::Color pressed,
          engine::Color text) {
    b.skin.fill = fill;
    b.skin.fill_pressed = pressed;
    b.skin.text = text;
    b.text_style.color = text;
    b.skin.texture = art.ui.frame(strip, 0);
    b.skin.texture_pressed = art.ui.frame(strip, 1);
    b.skin.texture_disabled = art.ui.frame("button_grey", 0);
}
}  // namespace

void style_accent_button(engine::Button& b, const ArtSet& art) {
    skin(b, art, "button_cyan", engine::Color(32, 150, 196), engine::Color(22, 110, 150), engine::Color(255, 255, 255));
}

void style_gold_button(engine::Button& b, const ArtSet& art) {
    skin(b, art, "button_gold", engine::Color(232, 170, 48), engine::Color(190, 130, 30), engine::Color(70, 36, 0));
}

void style_plain_button(engine::Button& b, const ArtSet& art) {
    skin(b, art, "button_blue", engine::Color(50, 70, 120), engine::Color(36, 52, 96), engine::Color(230, 240, 255));
}

// Size, position and edge width stay as the caller set them.
void style_panel(engine::Panel& p) {
    p.fill = palette::panel;
    p.edge = palette::edge;
    p.radius = 24;
}

engine::Label* add_label(engine::Node& parent, const std::string& name, const std::string& text, engine::Rect r,
                         double size, engine::Color colour, bool bold, engine::TextAlign align) {
    auto* l = parent.add<engine::Label>(name, text, size);
    l->set_rect(r);
    l->style.color = colour;
    l->style.bold = bold;
    l->style.align = align;
    l->style.outline = engine::Color(0, 0, 0, 150);
    return l;
}

engine::Panel* add_title_ribbon(engine::Node& parent, const TitleRibbon& t) {
    auto* ribbon = parent.add<engine::Panel>("Ribbon", engine::Vec2{t.rect.w, t.rect.h}, t.fill);
    ribbon->position = {t.rect.x, t.rect.y};
    // Half the height as radius makes the ends fully round: a ribbon 80 high gets 40.
    ribbon->radius = t.rect.h / 2;
    ribbon->edge = t.edge;
    ribbon->edge_width = 3;
    // The icon node is added even when t.icon is empty, so the ribbon has the same children either
    // way.
    auto* icon = ribbon->add<engine::TextureRect>("TitleIcon", t.icon, engine::Vec2{t.icon_rect.w, t.icon_rect.h});
    icon->position = {t.icon_rect.x, t.icon_rect.y};
    auto* title = ribbon->add<engine::Label>("TitleLabel", t.text, 46);
    title->set_rect(t.text_rect);
    title->style.bold = true;
    title->style.color = palette::text;
    title->style.outline = t.outline;
    return ribbon;
}

}  // namespace game
