#pragma once
#include "engine/ui/Label.h"

namespace game {

// The shared tooltip `GiftRwardDesc`: a short text on a dark rounded tag, shown at a
// screen position and kept on screen.
class CurrencyTooltip : public engine::Label {
public:
    CurrencyTooltip();
    const char* type_name() const override { return "CurrencyTooltip"; }

    // `at` is a screen point: the tag's top-left corner, moved inside the screen.
    void show_at(const std::string& text, engine::Vec2 at);
    void draw(engine::Renderer& r) const override;
};

}  // namespace game
