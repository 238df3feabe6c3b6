#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace game {

// One everyday currency on the currency bar: a dark pill with the currency's icon in a
// round well on the left and its balance (`number_name`) on the right.
class CurrencyItem : public engine::Button {
public:
    static constexpr engine::Vec2 item_size{158, 56};

    CurrencyItem(std::string name, int currency_id, engine::ImagePtr picture, const std::string& number_name,
                 engine::Color number_colour);
    const char* type_name() const override { return "CurrencyItem"; }

    int currency_id() const { return m_currency_id; }
    engine::Label* number() const { return m_number; }
    // Where drops of this currency land, in screen space.
    engine::Vec2 icon_center() const;

    void draw(engine::Renderer& r) const override;

private:
    int m_currency_id;
    engine::Label* m_number = nullptr;
};

}  // namespace game
