/*
 * Shows one exchange offer with its price and purchase count, and buys it when the button is
 * pressed. `refresh` fetches the offer again, prices it from the current star-coin rate and
 * rewrites the labels; it runs on construction, on the ledger's display changes and after each
 * press. The displayed price is kept only for showing and for `describe`, as a purchase works out
 * its own.
 */
#include "shop/ExchangeRow.h"

#include <nlohmann/json.hpp>

#include "art/ArtSet.h"
#include "core/AffordHint.h"
#include "core/Currency.h"
#include "core/HubEvents.h"
#include "core/Ledger.h"
#include "core/RunState.h"
#include "core/SoundManager.h"
#include "core/UiStyle.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

namespace game {

namespace {
engine::Label* row_text(engine::Node& parent, const char* name, const std::string& text, engine::Rect r, double size,
                        engine::Color colour, engine::TextAlign align = engine::TextAlign::Left) {
    auto* l = parent.add<engine::Label>(name, text, size);
    l->set_rect(r);
    l->style.color = colour;
    l->style.align = align;
    return l;
}
}  // namespace

// `build` has to run before `refresh`, which writes through the label pointers that `build` sets.
ExchangeRow::ExchangeRow(const ShopParts& parts, const ExchangeOffer& offer)
    : engine::Panel("ExchangeRow" + std::to_string(offer.record), row_size, engine::Color(22, 38, 86, 235)),
      m_parts(parts),
      m_offer(offer) {
    radius = 18;
    edge = palette::edge;
    build();
    refresh();
}

void ExchangeRow::build() {
    const ArtSet& art = m_parts.art;
    auto* icon = add<engine::TextureRect>("ExchangeIcon",
                                          m_parts.art.photo_frames.frame("big_currency_icon", m_offer.adv.get_id - 1),
                                          engine::Vec2{84, 84});
    icon->position = {16, 14};
    auto* name = row_text(*this, "ExchangeName",
                          currency_name(m_offer.adv.get_id) + " x" + m_parts.ledger.number_text(m_offer.adv.get_num),
                          {112, 14, 280, 44}, 26, palette::text);
    name->style.bold = true;
    m_bought = row_text(*this, "ExchangeBought", "", {112, 60, 280, 36}, 22, palette::muted);

    auto* coin = add<engine::TextureRect>(
        "PriceIcon", m_parts.art.photo_frames.frame("currency_icon", star_coin_id - 1), engine::Vec2{34, 34});
    coin->position = {396, 39};
    // The price ends at 434 + 86 = 520 and the button starts at 660 - 138 = 522, so a wider price
    // needs the button moved.
    m_price_label = row_text(*this, "ExchangePrice", "", {434, 28, 86, 56}, 28, palette::gold_light);
    m_price_label->style.bold = true;

    m_buy = add<engine::Button>("ExchangeBuyButton", "兑换", engine::Vec2{124, 72});
    m_buy->position = {row_size.x - 138, 20};
    style_gold_button(*m_buy, art);
    m_buy->text_style.size = 28;
    m_buy->text_style.bold = true;
    m_buy->pressed.connect(life(), [this] { on_buy(); });
    // Tied to the row's life, since the handler captures `this`.
    m_parts.ledger.on_display_change(life(), [this] { refresh(); });
}

ExchangeOffer ExchangeRow::current() const {
    // Searches by record number, not position, because faulty records are left out of the list. If
    // the record is no longer offered, the row keeps its last known offer.
    for (const ExchangeOffer& o : exchange_offers(m_parts))
        if (o.record == m_offer.record) return o;
    return m_offer;
}

void ExchangeRow::refresh() {
    m_offer = current();
    m_price = exchange_price(star_coin_rate(m_parts.state, m_parts.ledger), m_offer.bought);
    m_price_label->text = m_parts.ledger.number_text(m_price);
    m_bought->text = "已兑换 " + std::to_string(m_offer.bought) + " 次";
}

void ExchangeRow::on_buy() {
    // Passes the rate of this moment, not `m_price`, so the charge can differ from the label if
    // the output changed since the last refresh.
    const ExchangeResult r = buy_exchange(m_parts, m_offer.record, star_coin_rate(m_parts.state, m_parts.ledger));
    if (r == ExchangeResult::short_of_coins) m_parts.events.toast.emit("星币不足");
    if (r == ExchangeResult::not_saved) m_parts.log.line("exchange: the purchase could not be saved; nothing paid");
    if (r == ExchangeResult::bought) m_parts.sound.play_sfx("UpLevel");
    // Runs whatever the result, so after a purchase the row shows the raised price and count. A
    // `no_offer` result has no other visible effect.
    refresh();
}

void ExchangeRow::describe(nlohmann::json& out) const {
    engine::Panel::describe(out);
    out["record"] = m_offer.record;
    out["currency"] = m_offer.adv.get_id;
    out["amount"] = m_offer.adv.get_num;
    out["bought"] = m_offer.bought;
    out["price"] = m_price;
}

}  // namespace game
