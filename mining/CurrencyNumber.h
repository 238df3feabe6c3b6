#pragma once
#include "engine/ui/Label.h"

namespace game {

// A balance on the currency bar: one line that shrinks its type to fit its box, so long
// amounts ("123.46k", "无穷大") never spill over the icon.
class CurrencyNumber : public engine::Label {
public:
    CurrencyNumber(std::string name, double font_size) : engine::Label(std::move(name), "0", font_size) {}
    const char* type_name() const override { return "CurrencyNumber"; }
    void draw(engine::Renderer& r) const override;
};

}  // namespace game
