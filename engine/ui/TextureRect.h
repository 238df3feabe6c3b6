#pragma once
#include "engine/ui/Control.h"

namespace engine {

// A picture inside the control's rectangle, tinted and optionally mirrored. Rotation
// (Node::rotation) turns it about the centre of where it is drawn.
class TextureRect : public Control {
public:
    enum class Stretch {
        Scale,   // fills the rectangle, aspect ignored
        Fit,     // as large as fits whole, centred (letterboxed)
        Cover,   // fills the rectangle keeping the aspect, cropped to it
        Keep,    // natural size in design units, centred
    };

    explicit TextureRect(std::string name = {}, ImagePtr texture = nullptr, Vec2 size = {});
    const char* type_name() const override { return "TextureRect"; }

    ImagePtr texture;
    Stretch stretch = Stretch::Fit;
    Color tint = Color(255, 255, 255);
    bool flip_h = false;

    // Global rectangle the picture covers (may spill outside the control for Cover/Keep).
    Rect image_rect() const;

    void draw(Renderer& r) const override;
    void describe(nlohmann::json& out) const override;
};

}  // namespace engine
