#pragma once
#include "engine/ui/Control.h"
#include "shop/ExchangeRules.h"
#include "shop/ShopParts.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

// One exchange offer as a row `ExchangeRow<record>`: what it gives, how often it was bought,
// its price now and the `ExchangeBuyButton`, which buys once or raises "星币不足".
class ExchangeRow : public engine::Panel {
public:
    static constexpr engine::Vec2 row_size{660, 112};

    ExchangeRow(const ShopParts& parts, const ExchangeOffer& offer);
    const char* type_name() const override { return "ExchangeRow"; }

    // Shows the price and count as they stand now.
    void refresh();
    void describe(nlohmann::json& out) const override;

private:
    void build();
    void on_buy();
    ExchangeOffer current() const;

    ShopParts m_parts;
    ExchangeOffer m_offer;
    double m_price = 0;
    engine::Label* m_bought = nullptr;
    engine::Label* m_price_label = nullptr;
    engine::Button* m_buy = nullptr;
};

}  // namespace game
