/*
 * Shows one shop offer as a tile and sells it. The constructor builds the widgets, and refresh()
 * then fits them to the offer's row in the table, which is read anew each time because the use
 * counts change. A press leads to pay(), directly or by way of an ad request, and ends in
 * refresh() again. The offer is known by m_k, its place in the table counted from 1.
 */
#include "shop/OfferTile.h"

#include <nlohmann/json.hpp>

#include "art/ArtSet.h"
#include "core/AdService.h"
#include "core/AffordHint.h"
#include "core/HubEvents.h"
#include "core/Ledger.h"
#include "core/RunState.h"
#include "core/Tables.h"
#include "core/UiStyle.h"
#include "core/VideoReward.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "shop/ShopRules.h"

namespace game {

namespace {

// Both pointers refer to string literals, so the struct can be copied and kept freely.
struct PriceLook {
    const char* icon;
    const char* text;
};

PriceLook price_look(OfferPrice price) {
    switch (price) {
        case OfferPrice::free: return {"item_time", "免费"};
        case OfferPrice::video: return {"item_gg", "广告获取"};
        // Gas leaves the switch for the return below, which also gives a value outside the enum a
        // defined result.
        case OfferPrice::gas: break;
    }
    return {"item_coin_2", "瓦斯x5"};
}

engine::Label* add_text(engine::Node& parent, const char* name, const std::string& text, engine::Rect r, double size,
                        engine::Color colour) {
    auto* l = parent.add<engine::Label>(name, text, size);
    l->set_rect(r);
    l->style.align = engine::TextAlign::Center;
    l->style.color = colour;
    l->style.outline = engine::Color(0, 0, 0, 150);
    return l;
}

}  // namespace

OfferTile::OfferTile(const ShopParts& parts, int k, const Adv& offer, double amount)
    : engine::Panel("Offer" + std::to_string(k), tile_size, engine::Color(22, 38, 86, 235)), m_parts(parts), m_k(k),
      m_amount(amount) {
    radius = 20;
    edge = palette::edge;
    build(offer);
    // An ad request exists just for video offers, so on_press() can tell by m_ad whether an ad may
    // be needed. Its handlers either pay or redraw the tile, and both ways pass through refresh(),
    // which enables the button again.
    if (offer_price(offer) == OfferPrice::video) {
        m_ad = std::make_unique<AdRequest>(parts.ads, *this,
                                           AdRequest::Handlers{[this] { refresh(); }, [this] { pay(); },
                                                               [this](int) { refresh(); }});
    }
    refresh();
}

void OfferTile::build(const Adv& offer) {
    const ArtSet& art = m_parts.art;
    const double w = tile_size.x;
    m_title = add_text(*this, "OfferTitle", "", {8, 10, w - 16, 40}, 28, palette::gold_light);
    m_title->style.bold = true;

    // A radius of half the side makes the panel a disc. Its centre is at y 54 + 68 = 122, the same
    // as the icon's, 62 + 60.
    auto* glow = add<engine::Panel>("IconBack", engine::Vec2{136, 136}, engine::Color(80, 120, 200, 70));
    glow->position = {(w - 136) / 2, 54};
    glow->radius = 68;
    glow->edge = engine::Color(0, 0, 0, 0);
    auto* icon = add<engine::TextureRect>(
        "BigIcon", m_parts.art.photo_frames.frame("big_currency_icon", offer.get_id - 1), engine::Vec2{120, 120});
    icon->position = {(w - 120) / 2, 62};
    m_amount_line = add_text(*this, "OfferAmount", "", {8, 192, w - 16, 30}, 24, palette::text);
    write_amounts(offer);
    // The offer is captured by value, because the handler runs long after the caller's reference
    // may have gone. The amounts are rewritten since the ledger's way of showing numbers, and the
    // output rate, can change.
    m_parts.ledger.on_display_change(life(), [this, offer] { write_amounts(offer); });

    m_counts = add_text(*this, "CountsDesc", "", {8, 222, w - 16, 28}, 22, palette::muted);

    const PriceLook look = price_look(offer_price(offer));
    m_button = add<engine::Button>("SingleStoreButton", look.text, engine::Vec2{w - 28, 56});
    m_button->position = {14, 254};
    if (offer_price(offer) == OfferPrice::gas) style_gold_button(*m_button, art);
    else style_accent_button(*m_button, art);
    m_button->text_style.size = 24;
    m_button->text_style.bold = true;
    m_button->text_style.align = engine::TextAlign::Right;  // clear of the icon at the left
    m_button->icon = art.ui.frame(look.icon, 0);
    m_button->icon_rect = {12, 9, 38, 38};
    m_button->pressed.connect(life(), [this] { on_press(); });

    // Takes the same rectangle as the button; refresh() shows one of the two and hides the other.
    m_sold_out = add_text(*this, "GetDesc", "今日已领完", {14, 254, w - 28, 56}, 26, palette::muted);
}

void OfferTile::write_amounts(const Adv& offer) {
    const bool output = is_output_offer(m_k);
    m_title->text = output ? m_parts.ledger.number_text(m_amount) + "星币" : offer.title;
    // What an output offer pays now: two hours of output, or less when the last two hours
    // of play brought less.
    const bool full = m_amount >= star_coin_rate(m_parts.state, m_parts.ledger) * video_reward_seconds * 0.999;
    m_amount_line->text =
        output ? (full ? offer.title : std::string("近两小时收益")) : "x" + m_parts.ledger.number_text(m_amount);
}

// A tile whose number is not in the table is left as it stands. With 3 of 5 uses gone the button
// is shown; at 5 of 5 the sold-out text replaces it. While today's free use is open, its text and
// icon stand in for the real price, which returns at the next refresh after it is used.
void OfferTile::refresh() {
    const auto offers = m_parts.tables.read<Adv>();
    if (m_k < 1 || m_k > static_cast<int>(offers.size())) return;
    const Adv& offer = offers[static_cast<std::size_t>(m_k - 1)];
    m_counts->text = "每日: " + std::to_string(offer.use_counts) + "/" + std::to_string(offer.sum_counts);
    const bool open = offer.use_counts < offer.sum_counts;
    const bool free = free_use_today(offer);
    const PriceLook look = price_look(free ? OfferPrice::free : offer_price(offer));
    m_button->text = free ? "今日免费" : look.text;
    m_button->icon = m_parts.art.ui.frame(look.icon, 0);
    m_button->visible = open;
    m_button->set_disabled(!open);
    m_sold_out->visible = !open;
}

// The button is disabled first, so a second press cannot start another request or payment while
// this one runs; refresh() enables it again. The free use is looked up at the press, not taken
// from the tile's text, and lets a video offer be paid without an ad.
void OfferTile::on_press() {
    m_button->set_disabled(true);
    const auto offers = m_parts.tables.read<Adv>();
    const bool free = m_k >= 1 && m_k <= static_cast<int>(offers.size()) && free_use_today(offers[static_cast<std::size_t>(m_k - 1)]);
    if (m_ad && !free) {
        m_ad->request("商店" + std::to_string(m_k), false);
        return;
    }
    pay();
}

// Reached from a free or gas press and from the ad request's handler. The tile is refreshed
// whatever the result, since a refused payment must also give the button back.
void OfferTile::pay() {
    const PayResult result = pay_offer(m_parts, m_k, m_amount);
    if (result == PayResult::short_of_gas) m_parts.events.toast.emit("瓦斯不足");
    if (result == PayResult::at_cap)
        m_parts.log.line("shop: offer " + std::to_string(m_k) + " is at its daily cap; nothing paid");
    refresh();
}

void OfferTile::describe(nlohmann::json& out) const {
    engine::Panel::describe(out);
    out["offer"] = m_k;
    out["amount"] = m_amount;
}

}  // namespace game
