#pragma once
#include <string>

#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace game {

// The three-line description of one everyday currency, or empty for another id.
std::string currency_description(int currency_id);

// The description popup `CurrencyDesc` with its text `DescLabel`: opened under a
// currency item and kept inside the 750-unit design width.
class CurrencyDesc : public engine::Panel {
public:
    static constexpr double design_width = 750;
    static constexpr engine::Vec2 popup_size{710, 184};

    CurrencyDesc();
    const char* type_name() const override { return "CurrencyDesc"; }

    // Shows `text` just under `item` (a global rectangle).
    void open_under(const engine::Rect& item, const std::string& text);
    engine::Label* label() const { return m_label; }

    // Left edge for a popup of `width` wanted at `x`: moved left until its right edge
    // meets `limit`, and never left of 0.
    static double kept_inside(double x, double width, double limit = design_width);

    void draw(engine::Renderer& r) const override;

private:
    engine::Label* m_label = nullptr;
    double m_arrow_x = 40;
};

}  // namespace game
