#pragma once
#include "art/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

#include <string>

namespace game {

struct ArtSet;

// The game's skins, in one place: cyan accent buttons, gold buttons for spending, grey for
// secondary actions, and the translucent rounded panel.
void style_accent_button(engine::Button& b, const ArtSet& art);
void style_gold_button(engine::Button& b, const ArtSet& art);
void style_plain_button(engine::Button& b, const ArtSet& art);
void style_panel(engine::Panel& p);
// A label of the game's look: coloured text with a soft dark outline inside `r`.
engine::Label* add_label(engine::Node& parent, const std::string& name, const std::string& text, engine::Rect r,
                         double size, engine::Color colour, bool bold = false,
                         engine::TextAlign align = engine::TextAlign::Left);

// The rounded title ribbon of a slide-in panel: an icon and a bold title inside.
// Fields left out of a designated initialiser take these defaults (no icon, say).
struct TitleRibbon {
    engine::Rect rect{};             // in the parent
    engine::Color fill{}, edge{}, outline{};
    engine::ImagePtr icon{};
    engine::Rect icon_rect{};        // in the ribbon
    std::string text{};
    engine::Rect text_rect{};        // in the ribbon
};
engine::Panel* add_title_ribbon(engine::Node& parent, const TitleRibbon& ribbon);

// The house colours (art/Palette.h) and those of the interface.
namespace palette {
// Coin amounts and captions on dark panels: a shade lighter than the painted coins.
constexpr engine::Color gold_light = engine::Color::hex(0xffd166);
constexpr engine::Color text = engine::Color::hex(0xeaf4ff);
constexpr engine::Color muted = engine::Color::hex(0x9fb3d1);
// Opaque: whatever a panel covers, labels and captions most of all, must not read through it.
constexpr engine::Color panel = engine::Color(14, 26, 58);
constexpr engine::Color edge = engine::Color(120, 190, 255, 110);
constexpr engine::Color backdrop = engine::Color(0, 0, 0, 150);
}  // namespace palette

}  // namespace game
