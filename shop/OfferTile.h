#pragma once
#include <memory>

#include "core/AdRequest.h"
#include "core/records/Adv.h"
#include "engine/ui/Control.h"
#include "shop/ShopParts.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

// One shop offer `Offer<k>`: its big currency icon, caption, daily count `CountsDesc` and
// price button `SingleStoreButton`, or `GetDesc` once the day's cap is reached. A free or
// gas offer pays at the press; a video offer asks for a video under the tag "商店<k>" and
// pays when it was watched, if the cap still allows.
class OfferTile : public engine::Panel {
public:
    static constexpr engine::Vec2 tile_size{206, 318};

    // `amount`: what one use grants (two hours of output for offers 2 and 5).
    OfferTile(const ShopParts& parts, int k, const Adv& offer, double amount);
    const char* type_name() const override { return "OfferTile"; }

    int offer_id() const { return m_k; }
    double amount() const { return m_amount; }
    // Shows the record as it is saved now.
    void refresh();

    void describe(nlohmann::json& out) const override;

private:
    void build(const Adv& offer);
    // The title and amount lines, which carry numbers for the output offers.
    void write_amounts(const Adv& offer);
    void on_press();
    void pay();

    ShopParts m_parts;
    int m_k;
    double m_amount;
    engine::Label* m_counts = nullptr;
    engine::Label* m_title = nullptr;
    engine::Label* m_amount_line = nullptr;
    engine::Button* m_button = nullptr;
    engine::Label* m_sold_out = nullptr;
    std::unique_ptr<AdRequest> m_ad;
};

}  // namespace game
