#pragma once
#include <string>

#include "engine/gfx/Geometry.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Renderer.h"

namespace engine {
class Node;
class Label;
class Panel;
class TextureRect;
}

namespace game::layout_kit {

// Small builders for the screens' layouts, in the parent's coordinates; labels are the
// game's own (add_label), centred unless told otherwise.
engine::Label* label(engine::Node& parent, const char* name, const std::string& text, engine::Rect r, double size,
                     engine::Color colour, bool bold = false, engine::TextAlign align = engine::TextAlign::Center);
engine::TextureRect* picture(engine::Node& parent, const char* name, engine::ImagePtr image, engine::Rect r);
engine::Panel* panel(engine::Node& parent, const char* name, engine::Rect r);
// A full-screen dark shade that takes every press, behind a dialog.
engine::Panel* backdrop(engine::Node& parent, const char* name);

}  // namespace game::layout_kit
