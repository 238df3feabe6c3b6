/*
 * Lays out the star-coin exchange as a sliding panel with a ribbon, a line explaining the price
 * and one row per offer. The offers are read once to size the panel and again to fill it; after
 * that each row looks after its own price and count, and opening the panel refreshes them all.
 */
#include "shop/ExchangePanel.h"

#include <cmath>

#include "art/ArtSet.h"
#include "core/Currency.h"
#include "core/SoundManager.h"
#include "core/UiStyle.h"
#include "engine/ui/Label.h"
#include "shop/ExchangeRow.h"
#include "shop/ExchangeRules.h"

namespace game {

namespace {
constexpr double exchange_x = 25, exchange_y = 280, exchange_w = 700;
constexpr double exchange_rows_top = 120, exchange_row_gap = 14;

SlideInPanel::Layout exchange_layout(std::size_t rows) {
    // Each row takes 112 plus a gap of 14, so two rows give 120 + 252 + 30 = 402.
    const double h = exchange_rows_top + static_cast<double>(rows) * (ExchangeRow::row_size.y + exchange_row_gap) + 30;
    return {160, 110, {exchange_x, exchange_y, exchange_w, h}};
}

std::string price_rule_text() {
    // Rounds because 1.15 - 1 falls just below 0.15 in binary; a plain cast would show 14%.
    const int percent = static_cast<int>(std::lround((exchange_price_step - 1) * 100));
    const int minutes = static_cast<int>(std::lround(exchange_first_hours * 60));
    // Whole hours are shown as hours; the present 0.5 gives "30分钟".
    const std::string first = minutes % 60 == 0 ? std::to_string(minutes / 60) + "小时" : std::to_string(minutes) + "分钟";
    return "按当前产出计价：首次" + first + "产出，每次兑换涨" + std::to_string(percent) + "%";
}
}  // namespace

// Uses `parts` for the layout because the base class is initialised before `m_parts`.
ExchangePanel::ExchangePanel(const ShopParts& parts)
    : SlideInPanel(parts.art, parts.sound, {"Exchange", "ExchangeShadow", "ExchangeTitle", "ExchangeMainSection"},
                   exchange_layout(exchange_offers(parts).size())),
      m_parts(parts) {
    closes_on_shadow = true;
    build();
}

void ExchangePanel::build() {
    add_ribbon(m_parts.art.photo_frames.frame("currency_icon", star_coin_id - 1), "星币兑换");
    add_close_button("ExchangeCloseButton");
    auto* rule = main_section()->add<engine::Label>("ExchangeRule", price_rule_text(), 24);
    rule->set_rect({20, 24, exchange_w - 40, 80});
    rule->style.color = palette::muted;
    rule->style.align = engine::TextAlign::Center;
    rule->wrap = true;
    double y = exchange_rows_top;
    for (const ExchangeOffer& o : exchange_offers(m_parts)) {
        auto* row = main_section()->add<ExchangeRow>(m_parts, o);
        row->position = {(exchange_w - ExchangeRow::row_size.x) / 2, y};  // inset from the section's edge
        m_rows.push_back(row);
        y += ExchangeRow::row_size.y + exchange_row_gap;
    }
}

void ExchangePanel::on_opened() {
    for (ExchangeRow* row : m_rows) row->refresh();
}

}  // namespace game
